// Pictures as the tables name them: a Noto name, several joined by "+", or one repeated ("star*5").
// The functions are cached, may be called from several threads and throw ContentError.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace content {

/// On a transparent ground.
QByteArray illustrationPng(const QString& picture, QSize size);
/// On a painted ground.
QByteArray illustrationJpeg(const QString& picture, QSize size);
/// On a meadow, between the media player's title bar and its subtitles.
QByteArray timedPictureJpeg(const QString& picture, QSize size);
/// The painted ground as PNG, for covers.
QByteArray coverPng(const QString& picture, QSize size);

} // namespace content
