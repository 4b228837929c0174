/*
 * Reads numbers, sums and transforms from attribute text through Scanner, which moves left to
 * right and treats spaces and commas alike as gaps. Sum is a recursive descent parser: sum calls
 * product, product calls factor, and factor calls sum again for brackets. numberOf and numbersOf
 * answer with nothing on bad text, whereas Sum, substituted and transformOf report it at the node.
 */
#include "svgmovie/Values.h"

#include <QtMath>

#include <cctype>
#include <charconv>

namespace svgmovie {
namespace {

/// Works out + - * / and brackets over numbers and parameters.
class Sum {
public:
    Sum(const QString& text, const Node& node) : _text(text), _scanner(text), _node(node) {}

    double result() {
        const double value = sum();
        // Whatever is left over, such as a stray bracket, makes the whole text invalid.
        if (!_scanner.atEnd())
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const {
        _node.fail(QString("{%1} is neither a parameter nor a sum of numeric ones").arg(_text));
    }

    // The loop works from left to right, so 8-2-1 is 5, and product has already taken the stronger
    // operators, so 2+3*4 is 14.
    double sum() {
        double value = product();
        while (_scanner.peek() == '+' || _scanner.peek() == '-') {
            const double sign = _scanner.take() == '+' ? 1 : -1;
            value += sign * product();
        }
        return value;
    }

    double product() {
        double value = factor();
        while (_scanner.peek() == '*' || _scanner.peek() == '/') {
            const bool times = _scanner.take() == '*';
            value = times ? value * factor() : value / factor();
        }
        return value;
    }

    double factor() {
        if (_scanner.accept('-'))
            return -factor();
        if (_scanner.accept('(')) {
            const double value = sum();
            if (!_scanner.accept(')'))
                fail();
            return value;
        }
        const QString name = _scanner.word();
        // An unknown name yields an empty text, which holds no number, and so fails just like a
        // parameter that is not a single number.
        const auto value = name.isEmpty() ? _scanner.number() : numberOf(_node.parameters.value(name));
        if (!value)
            fail();
        return *value;
    }

    QString _text;
    Scanner _scanner;
    const Node& _node;
};

std::optional<Matrix> transformStep(const QString& name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "matrix" && count == 6)
        return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    if (name == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1)
        return Matrix::placing(0, 0, 1, 1, v[0]);
    // Moves the centre to the origin, then turns and moves it back, so the point (v[1], v[2])
    // stays where it is.
    if (name == "rotate" && count == 3)
        return Matrix::translation(-v[1], -v[2]).then(Matrix::placing(v[1], v[2], 1, 1, v[0]));
    if (name == "skewX" && count == 1)
        return Matrix{.c = std::tan(qDegreesToRadians(v[0]))};
    if (name == "skewY" && count == 1)
        return Matrix{.b = std::tan(qDegreesToRadians(v[0]))};
    return std::nullopt;
}

std::vector<double> takeNumbers(Scanner& scanner) {
    std::vector<double> numbers;
    while (const auto number = scanner.number())
        numbers.push_back(*number);
    return numbers;
}

} // namespace

char Scanner::peek() {
    const char* text = _text.constData();
    // Needs no check of the length, because the zero that ends a QByteArray's data stops the loop.
    while (std::isspace(uchar(text[_position])) || text[_position] == ',')
        ++_position;
    return text[_position];
}

char Scanner::take() {
    return atEnd() ? '\0' : _text.at(_position++);
}

bool Scanner::accept(char character) {
    return peek() == character && take();
}

std::optional<double> Scanner::number() {
    // from_chars accepts a minus but no plus, so a plus is stepped over here. It does accept "inf"
    // and "nan", which the test below refuses. On failure the position stays at the text that did
    // not fit.
    const int plus = peek() == '+' ? 1 : 0;
    const char* text = _text.constData();
    double value = 0;
    const auto [end, error] = std::from_chars(text + _position + plus, text + _text.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    _position = end - text;
    return value;
}

QString Scanner::word() {
    QString letters;
    // peek is called for its side effect of skipping the gap before the word.
    for (peek(); std::isalpha(uchar(_text.constData()[_position])); ++_position)
        letters += QLatin1Char(_text.at(_position));
    return letters;
}

QStringList wordsOf(const QString& text) {
    return QString(text).replace(',', ' ').simplified().split(' ', Qt::SkipEmptyParts);
}

std::optional<double> numberOf(const QString& text) {
    const auto numbers = numbersOf(text);
    return numbers && numbers->size() == 1 ? std::optional(numbers->front()) : std::nullopt;
}

// An empty text gives an empty list, not a failure; numberOf is the one to insist on exactly one
// number.
std::optional<std::vector<double>> numbersOf(const QString& text) {
    Scanner scanner(text);
    const std::vector<double> numbers = takeNumbers(scanner);
    return scanner.atEnd() ? std::optional(numbers) : std::nullopt;
}

QString substituted(const QString& text, const Node& node) {
    const qsizetype open = text.indexOf('{');
    // Where a node has no parameters, braces stay in the text as they are.
    if (open < 0 || node.parameters.isEmpty())
        return text;
    const qsizetype close = text.indexOf('}', open);
    if (close < 0)
        node.fail(QString("\"%1\" lacks a closing brace").arg(text));
    const QString inside = text.sliced(open + 1, close - open - 1);
    // The whole text is tried as a name first, so a parameter "w2" works alone although Sum reads
    // names of letters only.
    const QString value = node.parameters.contains(inside) ? node.parameters[inside]
                                                           : QString::number(Sum(inside, node).result());
    // Only the rest of the text is searched again, so braces within a replaced value stay. With w
    // = 4, "a{w+1}b{w}" becomes "a5b4".
    return text.first(open) + value + substituted(text.sliced(close + 1), node);
}

Matrix transformOf(const Node& node, const QString& attribute) {
    Matrix matrix;
    for (Scanner scanner(node.value(attribute)); !scanner.atEnd();) {
        const QString name = scanner.word();
        const bool opened = scanner.accept('(');
        const auto step = transformStep(name, takeNumbers(scanner));
        if (!opened || !step || !scanner.accept(')'))
            node.failOn(attribute, "a list of transforms");
        // The step written last applies first: "translate(10) scale(2)" takes x = 3 to 6 and then
        // to 16.
        matrix = step->then(matrix);
    }
    return matrix;
}

} // namespace svgmovie
