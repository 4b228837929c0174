#include "pictures/Illustration.h"

#include "base/Cache.h"
#include "language/OpenData.h"
#include "pictures/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace content {
namespace {

enum class Ground { None, Painted };

constexpr int kMostRepeats = 12;
constexpr int kJpegQuality = 72;
constexpr std::array<QRgb, 5> kSkies{0xBFE6F5, 0xFFE3A3, 0xCDEBC5, 0xFFD3C4, 0xDDD0F0};

QStringList namesIn(const QString& picture) {
    QStringList names;
    for (const QString& part : picture.split('+')) {
        const int count = part.contains('*') ? part.section('*', 1).toInt() : 1;
        if (count < 1 || count > kMostRepeats)
            throw ContentError(QString("\"%1\" must be repeated 1 to %2 times").arg(part).arg(kMostRepeats));
        names << QStringList(count, part.section('*', 0, 0));
    }
    return names;
}

void paintGround(QPainter& painter, const QRectF& area, const QString& picture) {
    painter.fillRect(area, QColor(kSkies[quint8(digestOf(picture.toUtf8())[0]) % kSkies.size()]));
    painter.scale(area.width(), area.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 248, 231, 130));
    painter.drawEllipse(QPointF(0.15, 1.1), 0.6, 0.36);
    painter.drawEllipse(QPointF(0.85, 1.15), 0.7, 0.38);
    painter.resetTransform();
}

// In centred rows, with as many columns as make the pictures largest.
void paintFigures(QPainter& painter, const QRectF& area, const QStringList& names) {
    constexpr double kFilled = 0.94;
    const int count = int(names.size());
    const auto rowsFor = [&](int columns) { return (count + columns - 1) / columns; };
    const auto cellFor = [&](int columns) {
        return std::min(area.width() / columns, area.height() / rowsFor(columns));
    };
    int columns = 1;
    for (int more = 2; more <= count; ++more)
        columns = cellFor(more) >= cellFor(columns) ? more : columns;

    const double cell = cellFor(columns);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const QPointF corner(i % columns - inRow / 2.0, row - rowsFor(columns) / 2.0);
        const QPointF margin = QPointF(1, 1) * (1 - kFilled) / 2;
        painter.drawImage((area.center() + (corner + margin) * cell).toPoint(),
                          QImage::fromData(notoPng(names[i], int(cell * kFilled))));
    }
}

QByteArray illustration(const QString& picture, QSize size, Ground ground, const QByteArray& format) {
    return cachedBytes("illustration-1", serialised(packagesDigest(), picture, size, int(ground), format),
                       [&] {
                           QImage image(size, QImage::Format_ARGB32_Premultiplied);
                           image.fill(Qt::transparent);
                           QPainter painter(&image);
                           QRectF area = image.rect();
                           if (ground == Ground::Painted) {
                               paintGround(painter, area, picture);
                               // Titles and subtitles lie over the edges.
                               area -= QMarginsF(0.08 * area.width(), 0.13 * area.height(),
                                                 0.08 * area.width(), 0.17 * area.height());
                           }
                           paintFigures(painter, area, namesIn(picture));
                           painter.end();

                           QBuffer file;
                           if (!image.save(&file, format, format == "JPEG" ? kJpegQuality : -1))
                               throw ContentError("cannot encode a picture as " + format);
                           return file.data();
                       });
}

} // namespace

QByteArray illustrationPng(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::None, "PNG");
}

QByteArray illustrationJpeg(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::Painted, "JPEG");
}

QByteArray coverPng(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::Painted, "PNG");
}

} // namespace content
