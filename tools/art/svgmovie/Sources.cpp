/*
 * Keeps the parsed documents as they were written and hands out expanded copies of their elements.
 * expanded copies a node, fills in its parameters and goes on to its children; at a `use` it calls
 * attachSymbol, which finds the target and expands that in turn. find loads another file when it
 * is first referred to and keeps it for later. The stored trees must not change once indexed,
 * because the ids point straight into them.
 */
#include "svgmovie/Sources.h"

#include "base/Files.h"
#include "svgmovie/Values.h"

#include <QDir>
#include <QFileInfo>

namespace svgmovie {
namespace {

// Ends the mutual recursion of expanded and attachSymbol. Only steps into a `use` count towards
// it, not ordinary nesting.
constexpr int kMaxUseDepth = 24;

// Ids have to be unique within one document only, as each document has its own map.
void index(const Node& node, QHash<QString, const Node*>& byId) {
    if (node.has("id")) {
        if (byId.contains(node.value("id")))
            node.failOn("id", "an id that is not taken");
        byId[node.value("id")] = &node;
    }
    for (const Node& child : node.children)
        index(child, byId);
}

Parameters defaultsOf(const Node& symbol) {
    Parameters parameters;
    for (const auto& [name, value] : pairsOf(symbol, "data-params", '='))
        parameters[name] = value;
    return parameters;
}

Parameters argumentsOf(const Node& use, const Node& symbol) {
    // Width and height go in last, as "w" and "h", and so override the same names in data-with.
    // The target must declare them like any others.
    auto given = pairsOf(use, "data-with", '=');
    if (use.has("width"))
        given.emplace_back("w", use.value("width"));
    if (use.has("height"))
        given.emplace_back("h", use.value("height"));

    // Starting from the defaults gives every declared parameter a value. With "w=10; label=Go" and
    // width="40" the result is w=40 and label=Go.
    Parameters parameters = defaultsOf(symbol);
    for (const auto& [name, value] : given) {
        if (!parameters.contains(name))
            use.fail(QString("%1 has no parameter \"%2\"").arg(use.value("href"), name));
        parameters[name] = value;
    }
    return parameters;
}

/// Drawn only through a reference.
bool isDefinition(const Node& node) {
    static const QStringList tags = wordsOf("defs symbol clipPath mask linearGradient radialGradient");
    return tags.contains(node.tag);
}

bool isLeftOut(const Node& node, const Parameters& parameters) {
    if (node.choice<bool>("display", {{"none", true}, {"inline", false}}))
        return true;
    // A bare node that lends substituted the parameters to fill in and the place for its errors.
    const Node scope{.file = node.file, .line = node.line, .parameters = parameters};
    const auto holds = [&](const char* condition) {
        return !substituted(node.value(condition), scope).isEmpty();
    };
    // A missing condition reads as empty and so does not hold. For data-if that would hide the
    // element, hence the check that it is there.
    return (node.has("data-if") && !holds("data-if")) || holds("data-unless");
}

bool countsFrames(const Node& node) {
    return node.has("data-frames") || node.has("data-states");
}

/// Makes the two one clip. What `outer` says itself holds.
void lendTimeline(Node& inner, Node& outer) {
    // Settled before the loop, which can itself add a frame count to `outer`. If `outer` has
    // either data-frames or data-states, both of the inner ones are dropped, as either would count
    // the frames a second time.
    const bool recounted = countsFrames(outer);
    for (const QString& name : timelineAttributes()) {
        if (!inner.has(name))
            continue;
        // Taken away even when `outer` keeps its own value, so that `inner` is left without a
        // timeline.
        const QString value = inner.attributes.take(name);
        if (!outer.has(name) && !(recounted && (name == "data-frames" || name == "data-states")))
            outer.attributes[name] = value;
    }
}

} // namespace

Sources::Sources(const QByteArray& svg, const QString& path) : _path(QDir::cleanPath(path)) {
    add(svg, _path);
}

Node Sources::root() {
    Node root = expanded(_documents.at(_path).root, {}, {}, 0);
    // A library clip that is one shared button must answer for that button's frames.
    const bool wrapsSymbol = root.children.size() == 1 && root.children.front().tag == "use" &&
                             !root.children.front().has("data-name");
    // The `use` has already taken over its symbol's timeline in attachSymbol; this passes it up
    // one more step. data-box is removed first and so does not reach the root.
    if (wrapsSymbol && !countsFrames(root)) {
        root.children.front().attributes.remove("data-box");
        lendTimeline(root.children.front(), root);
    }
    return root;
}

Node Sources::referenced(const Node& from, const QString& reference) {
    return expanded(find(from, reference), from.parameters, from.usedFrom, 0);
}

const Sources::Document& Sources::add(const QByteArray& svg, const QString& path) {
    Document& document = _documents[path];
    document.root = readDocument(svg, path);
    // Indexing has to wait until the tree is in its final place. The map does not move its entries
    // when others are added, so the pointers, and the nodes that expanded is working on, stay
    // valid while further files load.
    index(document.root, document.byId);
    return document;
}

const Node& Sources::find(const Node& from, QString reference) {
    if (reference.startsWith("url(") && reference.endsWith(')'))
        reference = reference.sliced(qstrlen("url(")).chopped(1);
    const QString name = reference.section('#', 0, 0);
    // A bare "#id" is looked up in the file where `from` was written, which for a copied symbol is
    // the symbol's own file.
    const QString path = name.isEmpty() ? from.file : from.resolved(name);

    const auto known = _documents.find(path);
    if (known == _documents.end() && !QFileInfo(path).isFile())
        from.fail("there is no file " + path);
    const Document& document = known != _documents.end() ? known->second : add(content::readFile(path), path);
    const Node* found = document.byId.value(reference.section('#', 1));
    if (!found)
        from.fail(QString("\"%1\" refers to nothing").arg(reference));
    return *found;
}

Node Sources::expanded(const Node& source, const Parameters& parameters, const QString& usedFrom, int depth) {
    Node node{source.tag, source.attributes, source.text, source.file, source.line, parameters, usedFrom};
    // Comes before the substitution so that the values in data-set can contain parameters too.
    if (node.has("data-set")) {
        for (const auto& [name, value] : pairsOf(node, "data-set", '='))
            node.attributes[name] = value;
        checkAttributes(node);
    }
    if (!parameters.isEmpty()) {
        for (QString& value : node.attributes)
            value = substituted(value, node);
        node.text = substituted(node.text, node);
    }

    if (node.tag == "use")
        attachSymbol(node, depth);
    for (const Node& child : source.children) {
        // An element with data-params starts a scope of its own: its defaults replace the
        // inherited parameters and are not merged with them.
        const Parameters inner = child.has("data-params") ? defaultsOf(child) : parameters;
        // Only children are tested, so a gradient or mask that was asked for by reference is
        // itself expanded.
        if (!isDefinition(child) && !isLeftOut(child, inner))
            node.children.push_back(expanded(child, inner, usedFrom, depth));
    }
    return node;
}

void Sources::attachSymbol(Node& use, int depth) {
    // Reported on a bare node, which leaves out the long trail of "used at" lines.
    if (depth > kMaxUseDepth)
        Node{.file = use.file, .line = use.line}.fail("a symbol uses itself");
    const Node& source = find(use, use.value("href"));
    if (isDefinition(source) && source.tag != "symbol")
        use.failOn("href", "something that can be drawn");
    Node symbol =
        expanded(source, argumentsOf(use, source), "\n  used at " + use.place() + use.usedFrom, depth + 1);

    // The name given to the `use` must reach the symbol's frames.
    lendTimeline(symbol, use);
    use.children.push_back(std::move(symbol));
}

} // namespace svgmovie
