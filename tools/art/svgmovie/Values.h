// The small languages inside attributes: numbers, lists, sums and transforms.
#pragma once

#include "svgmovie/Node.h"

#include "platform/core/Geometry.h"

#include <QStringList>

#include <optional>

namespace svgmovie {

/// Reads a text piece by piece, passing over spaces and commas.
class Scanner {
public:
    explicit Scanner(const QString& text) : _text(text.toLatin1()) {}

    bool atEnd() { return peek() == 0; }
    /// The next character, or 0.
    char peek();
    char take();
    /// Takes the next character if it is this one.
    bool accept(char character);
    std::optional<double> number();
    QString word();

private:
    QByteArray _text;
    qsizetype _position = 0;
};

QStringList wordsOf(const QString& text);
std::optional<double> numberOf(const QString& text);
std::optional<std::vector<double>> numbersOf(const QString& text);

/// `text` with every "{name}" or "{sum of names and numbers}" replaced from the node's parameters.
QString substituted(const QString& text, const Node& node);

Matrix transformOf(const Node& node, const QString& attribute);

} // namespace svgmovie
