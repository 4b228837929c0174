#pragma once

#include "svgmovie/Node.h"

#include <map>

namespace svgmovie {

/// A source and the files that it refers to. What it hands out is expanded: parameters are filled in, and
/// every `use` holds a copy of its symbol as its one child.
class Sources {
public:
    Sources(const QByteArray& svg, const QString& path);

    Node root();
    /// What `reference` ("#id", "file.svg#id", or either inside "url()") means where `from` stands.
    Node referenced(const Node& from, const QString& reference);

private:
    struct Document {
        Node root;
        QHash<QString, const Node*> byId;
    };

    const Document& add(const QByteArray& svg, const QString& path);
    const Node& find(const Node& from, QString reference);
    Node expanded(const Node& source, const Parameters& parameters, const QString& usedFrom, int depth);
    void attachSymbol(Node& use, int depth);

    QString _path;
    std::map<QString, Document> _documents;
};

} // namespace svgmovie
