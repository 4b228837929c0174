#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <vector>

namespace svgmovie {

using Parameters = QMap<QString, QString>;

/// An element of a source, which knows where it was written and so can report its own faults.
struct Node {
    QString tag;
    QMap<QString, QString> attributes;
    QString text;
    QString file;
    int line = 0;
    /// The parameters of the symbol that it stands in.
    Parameters parameters;
    /// The `use` elements that led here, for errors.
    QString usedFrom;
    std::vector<Node> children;

    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failOn(const QString& attribute, const QString& expected) const;
    QString place() const;
    /// A file name as this element's source means it.
    QString resolved(const QString& relativePath) const;

    bool has(const QString& name) const { return attributes.contains(name); }
    QString value(const QString& name, const QString& fallback = {}) const {
        return attributes.value(name, fallback);
    }
    double number(const QString& name, double fallback = 0) const;
    /// A number from 0 to 1, or a percentage.
    double fraction(const QString& name, double fallback) const;
    std::vector<double> numbers(const QString& name) const;
    /// The same, failing unless there are `count`.
    std::vector<double> numbers(const QString& name, size_t count) const;
    bool flag(const QString& name) const { return choice<bool>(name, {{"true", true}, {"false", false}}); }

    template <typename T>
    using Choices = std::initializer_list<std::pair<const char*, T>>;

    /// What `word`, a part of the attribute `name`, stands for.
    template <typename T>
    T meaning(const QString& name, const QString& word, Choices<T> choices) const {
        QStringList known;
        for (const auto& [spelling, meant] : choices) {
            if (word == spelling)
                return meant;
            known << spelling;
        }
        failOn(name, "one of " + known.join(", "));
    }
    template <typename T>
    T choice(const QString& name, Choices<T> choices, T fallback = {}) const {
        return has(name) ? meaning(name, value(name), choices) : fallback;
    }
};

/// The tree of an SVG document. Whatever the compiler would not honour is an error.
Node readDocument(const QByteArray& svg, const QString& path);

/// Fails on an attribute that means nothing on this element.
void checkAttributes(const Node& node);

/// "a=1; b=2" as its pairs, split at the first `sign` of each.
std::vector<std::pair<QString, QString>> pairsOf(const Node& node, const QString& attribute, QChar sign);

/// The attributes that describe a timeline of the element's own.
const QStringList& timelineAttributes();

} // namespace svgmovie
