/*
 * Draws the pictures that a table names, on one of three grounds. The public functions differ in
 * ground and format and share one cached path: the name is split into figures, these are laid out
 * on a transparent image, and a ground is put behind them if one is wanted. The figures come first
 * because the colour of the sky is chosen from them.
 */
#include "pictures/Illustration.h"

#include "base/Cache.h"
#include "language/OpenData.h"
#include "pictures/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>

namespace content {
namespace {

enum class Ground { None, Painted, Meadow };

constexpr int kMostRepeats = 12;
constexpr int kJpegQuality = 72;
constexpr std::array<QRgb, 5> kSkies{0xBFE6F5, 0xFFE3A3, 0xCDEBC5, 0xFFD3C4, 0xDDD0F0};

// "panda+star*3" gives panda, star, star, star. A count that is not a number reads as 0 and is
// refused like one above 12. The limit holds for each part, not for the sum.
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

// The sky whose tint is least like that of the figures.
QColor skyBehind(const QImage& figures) {
    // Takes the grey out of a colour and brings the rest to length 1, so that brightness and
    // strength do not count.
    const auto tint = [](const QColor& colour) {
        const QVector3D rgb(colour.redF(), colour.greenF(), colour.blueF());
        return (rgb - QVector3D(1, 1, 1) * (rgb.x() + rgb.y() + rgb.z()) / 3).normalized();
    };
    // Shrinking to one pixel averages the figures. Pure red has its lowest product, about -0.96,
    // with the light blue 0xBFE6F5. A grey average has no tint, all products are 0, and the first
    // sky is taken.
    const QVector3D own =
        tint(figures.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0));
    return std::ranges::min(kSkies, {}, [&](QRgb sky) { return QVector3D::dotProduct(tint(sky), own); });
}

// In fractions of the picture's width and height.
void paintMeadow(QPainter& painter) {
    painter.setBrush(QColor(255, 255, 255, 230));
    for (const QPointF cloud : {QPointF(0.11, 0.2), QPointF(0.88, 0.3)}) {
        QPainterPath puffs;
        // The parts of a cloud overlap, and the default odd-even rule would leave holes there. As
        // one path they are also filled once, so the translucent white is even. The radii differ
        // in x and y so that the puffs look round at about 16:9.
        puffs.setFillRule(Qt::WindingFill);
        puffs.addRoundedRect(QRectF(cloud + QPointF(-0.065, -0.02), QSizeF(0.13, 0.06)), 0.017, 0.03);
        puffs.addEllipse(cloud + QPointF(-0.022, -0.018), 0.024, 0.043);
        puffs.addEllipse(cloud + QPointF(0.016, -0.028), 0.031, 0.055);
        painter.drawPath(puffs);
    }
    // The hills go from back to front, with their tops at 0.63, 0.67 and 0.85 of the height.
    painter.setBrush(QColor(0xA2D693));
    painter.drawEllipse(QPointF(0.15, 1.05), 0.6, 0.42);
    painter.setBrush(QColor(0x86CB84));
    painter.drawEllipse(QPointF(0.85, 1.1), 0.7, 0.43);
    painter.setBrush(QColor(0x5BB56A));
    painter.drawEllipse(QPointF(0.4, 1.2), 0.85, 0.35);
}

QImage onGround(const QImage& figures, Ground ground) {
    QImage image(figures.size(), QImage::Format_RGB32);
    image.fill(skyBehind(figures));
    QPainter painter(&image);
    // From here on the ground is painted in fractions, from 0 to 1 in both directions.
    painter.scale(image.width(), image.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (ground == Ground::Meadow) {
        paintMeadow(painter);
    } else {
        painter.setBrush(QColor(255, 248, 231, 130));
        painter.drawEllipse(QPointF(0.15, 1.1), 0.6, 0.36);
        painter.drawEllipse(QPointF(0.85, 1.15), 0.7, 0.38);
    }
    // The figures are in pixels already and would otherwise be enlarged by the scale above.
    painter.resetTransform();
    painter.drawImage(0, 0, figures);
    painter.end();
    return image;
}

// In centred rows, with as many columns as make the pictures largest.
void paintFigures(QPainter& painter, const QRectF& area, const QStringList& names) {
    constexpr double kFilled = 0.94;
    const int count = int(names.size());
    const auto rowsFor = [&](int columns) { return (count + columns - 1) / columns; };
    const auto cellFor = [&](int columns) {
        return std::min(area.width() / columns, area.height() / rowsFor(columns));
    };
    // Five pictures in 800 by 400 get cells of 80, 133, 200, 200 and 160 for one to five columns.
    // At a tie the larger number of columns wins, so there are four, with one picture in the
    // second row.
    int columns = 1;
    for (int more = 2; more <= count; ++more)
        columns = cellFor(more) >= cellFor(columns) ? more : columns;

    const double cell = cellFor(columns);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Counted in cells from the middle of the area. A short last row is centred by its own
        // length, and the margin of 3% on each side centres the picture in its cell.
        const QPointF corner(i % columns - inRow / 2.0, row - rowsFor(columns) / 2.0);
        const QPointF margin = QPointF(1, 1) * (1 - kFilled) / 2;
        painter.drawImage((area.center() + (corner + margin) * cell).toPoint(),
                          QImage::fromData(notoPng(names[i], int(cell * kFilled))));
    }
}

QImage drawn(const QString& picture, QSize size, Ground ground) {
    QImage figures(size, QImage::Format_ARGB32_Premultiplied);
    figures.fill(Qt::transparent);
    QRectF area = figures.rect();
    // Titles and subtitles lie over the edges of a painted picture.
    if (ground == Ground::Painted)
        area -=
            QMarginsF(0.08 * area.width(), 0.13 * area.height(), 0.08 * area.width(), 0.17 * area.height());
    if (ground == Ground::Meadow)
        area -=
            QMarginsF(0.08 * area.width(), 0.19 * area.height(), 0.08 * area.width(), 0.3 * area.height());
    QPainter painter(&figures);
    paintFigures(painter, area, namesIn(picture));
    painter.end();
    return ground == Ground::None ? figures : onGround(figures, ground);
}

QByteArray illustration(const QString& picture, QSize size, Ground ground, const QByteArray& format) {
    // Names what the result depends on, apart from the constants and the drawing code above.
    const QByteArray inputs = serialised(packagesDigest(), picture, size, int(ground), format);
    return cachedBytes("illustration-2", inputs, [&] {
        QBuffer file;
        // A quality of -1 leaves the choice to Qt.
        if (!drawn(picture, size, ground).save(&file, format, format == "JPEG" ? kJpegQuality : -1))
            throw ContentError("cannot encode a picture as " + format);
        return file.data();
    });
}

} // namespace

QByteArray illustrationPng(const QString& picture, QSize size) {
    // The transparent ground needs PNG, as JPEG has no transparency.
    return illustration(picture, size, Ground::None, "PNG");
}

QByteArray illustrationJpeg(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::Painted, "JPEG");
}

QByteArray timedPictureJpeg(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::Meadow, "JPEG");
}

QByteArray coverPng(const QString& picture, QSize size) {
    return illustration(picture, size, Ground::Painted, "PNG");
}

} // namespace content
