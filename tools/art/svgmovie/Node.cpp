/*
 * Reads SVG text into a tree of nodes and throws on whatever it does not support. readDocument
 * walks the XML once through the recursive readElement, which checks the tag and its attributes
 * against one table before it goes on to the children. A failure is thrown as a ContentError that
 * starts with the node's file and line, so a node must have both before anything is asked of it.
 * The number readers parse attribute text when they are called, not while the document is read, so
 * they see the values that Sources has filled in by then.
 */
#include "svgmovie/Node.h"

#include "base/ContentError.h"
#include "svgmovie/Values.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

namespace svgmovie {
namespace {

// Bounds the recursion of readElement. The root has depth 0, so an element at depth 100 still
// passes and one at 101 fails.
constexpr int kMaxDepth = 100;

// The keys double as the list of supported tags. The table is built on the first call and shared
// from then on.
const QHash<QString, QSet<QString>>& attributesByTag() {
    static const auto table = [] {
        const QString drawn =
            "transform opacity clip-path mask display color fill fill-opacity fill-rule clip-rule stroke "
            "stroke-opacity stroke-width stroke-linecap stroke-linejoin stroke-dasharray font-family "
            "font-size "
            "font-weight letter-spacing text-anchor dominant-baseline paint-order data-name data-show "
            "data-keys "
            "data-pivot data-hidden data-synced data-if data-unless data-params " +
            timelineAttributes().join(' ');
        const QString gradient = "href gradientUnits gradientTransform";
        const QHash<QString, QString> lists{
            {"svg", drawn + " width height viewBox version data-rate"},
            {"g", drawn},
            {"symbol", drawn + " overflow"},
            {"use", drawn + " href x y width height data-with"},
            {"rect", drawn + " x y width height rx ry data-field data-text data-leading"},
            {"circle", drawn + " cx cy r"},
            {"ellipse", drawn + " cx cy rx ry"},
            {"line", drawn + " x1 y1 x2 y2"},
            {"polyline", drawn + " points"},
            {"polygon", drawn + " points"},
            {"path", drawn + " d"},
            {"text", drawn + " x y"},
            {"image", drawn + " href x y width height preserveAspectRatio data-picture data-pixels"},
            {"defs", ""},
            {"clipPath", ""},
            {"mask", ""},
            {"linearGradient", gradient + " x1 y1 x2 y2"},
            {"radialGradient", gradient + " cx cy r"},
            {"stop", "offset stop-color stop-opacity"},
        };
        QHash<QString, QSet<QString>> sets;
        for (auto list = lists.begin(); list != lists.end(); ++list) {
            // "style" is in none of the lists, because readAttributes has unpacked and removed it
            // before the check.
            const QStringList names = wordsOf(*list + " id data-set");
            sets[list.key()] = {names.begin(), names.end()};
        }
        return sets;
    }();
    return table;
}

/// Notes, and what editors keep for themselves.
bool isRemark(const QXmlStreamReader& xml) {
    // An element without any namespace counts as SVG, so a document that leaves out xmlns is still
    // read.
    const bool foreign = !xml.namespaceUri().isEmpty() && xml.namespaceUri() != u"http://www.w3.org/2000/svg";
    return foreign || xml.name() == u"title" || xml.name() == u"desc" || xml.name() == u"metadata";
}

void readAttributes(const QXmlStreamReader& xml, Node& node) {
    // Prefixed attributes are dropped, except that xlink:href is stored as plain "href".
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.prefix().isEmpty() || attribute.name() == u"href")
            node.attributes[attribute.name().toString()] = attribute.value().toString().trimmed();
    // Runs after the plain attributes so that style wins, as in CSS: fill="red" style="fill: blue"
    // ends as blue.
    for (const auto& [name, value] : pairsOf(node, "style", ':'))
        node.attributes[name] = value;
    node.attributes.remove("style");
}

// Starts with the reader on the element's start tag and leaves it on the matching end tag. A child
// has thus consumed its own end, and the first EndElement that the loop meets is this element's.
Node readElement(QXmlStreamReader& xml, const QString& path, int depth) {
    Node node{.tag = xml.name().toString(), .file = path, .line = int(xml.lineNumber())};
    if (!attributesByTag().contains(node.tag))
        node.fail(QString("<%1> is not supported").arg(node.tag));
    if (depth > kMaxDepth)
        node.fail("elements are nested too deeply");
    readAttributes(xml, node);
    checkAttributes(node);

    static const QStringList containers =
        wordsOf("svg g symbol defs clipPath mask linearGradient radialGradient");
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters() && node.tag == "text")
            node.text += xml.text();
        else if (xml.isStartElement() && isRemark(xml))
            xml.skipCurrentElement();
        else if (xml.isStartElement())
            node.children.push_back(readElement(xml, path, depth + 1));
    }
    // Broken XML is left for readDocument to report with the parser's own message.
    if (!xml.hasError() && !node.children.empty() && !containers.contains(node.tag))
        node.fail(QString("<%1> cannot hold other elements").arg(node.tag));
    return node;
}

} // namespace

QString Node::place() const {
    return QString("%1:%2").arg(file).arg(line);
}

// usedFrom comes last and brings its own line breaks, so the message goes on with one line for
// each `use` on the way, innermost first.
void Node::fail(const QString& reason) const {
    throw content::ContentError(place() + ": " + reason + usedFrom);
}

void Node::failOn(const QString& attribute, const QString& expected) const {
    constexpr int kQuotedLength = 80;
    fail(QString("%1=\"%2\": expected %3").arg(attribute, value(attribute).left(kQuotedLength), expected));
}

// Relative to the folder of this element's file: "../b.svg" in "art/a/x.svg" gives "art/b.svg".
// Cleaning gives a file one spelling, which Sources needs for its keys.
QString Node::resolved(const QString& relativePath) const {
    return QDir::cleanPath(QFileInfo(file).dir().filePath(relativePath));
}

// The fallback stands in for a missing attribute only; one that is present but unreadable fails.
// "12px" reads as 12.
double Node::number(const QString& name, double fallback) const {
    if (!has(name))
        return fallback;
    const QString written = value(name);
    const auto read = numberOf(written.endsWith("px") ? written.chopped(2) : written);
    if (!read)
        failOn(name, "a number");
    return *read;
}

// "50%" gives 0.5. The range is not enforced here.
double Node::fraction(const QString& name, double fallback) const {
    const QString written = value(name);
    if (!written.endsWith('%'))
        return number(name, fallback);
    const auto percent = numberOf(written.chopped(1));
    if (!percent)
        failOn(name, "a number");
    return *percent / 100;
}

std::vector<double> Node::numbers(const QString& name) const {
    const auto read = numbersOf(value(name));
    if (!read)
        failOn(name, "numbers");
    return *read;
}

std::vector<double> Node::numbers(const QString& name, size_t count) const {
    const std::vector<double> read = numbers(name);
    if (read.size() != count)
        failOn(name, QString("%1 numbers").arg(count));
    return read;
}

Node readDocument(const QByteArray& svg, const QString& path) {
    QXmlStreamReader xml(svg);
    Node root{.file = path, .line = 1};
    if (xml.readNextStartElement())
        root = readElement(xml, path, 0);
    // Reading on past the root lets the parser find faults behind it, such as a second root
    // element.
    while (!xml.atEnd())
        xml.readNext();
    // Uses the reader's line, where the syntax broke, since root knows only where it began.
    if (xml.hasError())
        Node{.file = path, .line = int(xml.lineNumber())}.fail(xml.errorString());
    if (root.tag != "svg")
        root.fail("the document is not SVG");
    return root;
}

// Also called by Sources once data-set has written its values, as those can bring in new names.
void checkAttributes(const Node& node) {
    const QSet<QString> known = attributesByTag().value(node.tag);
    for (auto name = node.attributes.keyBegin(); name != node.attributes.keyEnd(); ++name)
        if (!known.contains(*name))
            node.fail(QString("%1 is not supported on <%2>").arg(*name, node.tag));
}

// Empty entries are skipped, so a trailing ';' is fine and a missing attribute gives no pairs.
// With '=', "a=b=c" gives "a" and "b=c". Repeated names are all kept, in order, so callers that
// write them to a map let the last one win.
std::vector<std::pair<QString, QString>> pairsOf(const Node& node, const QString& attribute, QChar sign) {
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& entry : node.value(attribute).split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        if (!entry.contains(sign))
            node.failOn(attribute, QString("\"%1\" in every entry").arg(sign));
        pairs.emplace_back(entry.section(sign, 0, 0).trimmed(), entry.section(sign, 1).trimmed());
    }
    return pairs;
}

const QStringList& timelineAttributes() {
    static const QStringList names{"data-frames", "data-states", "data-stops",
                                   "data-labels", "data-sounds", "data-box"};
    return names;
}

} // namespace svgmovie
