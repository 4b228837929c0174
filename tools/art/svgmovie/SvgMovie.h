#pragma once

#include "platform/movie/Movie.h"

#include <functional>

/// Turns the SVG source form of docs/movies.md into movies. A fault in a source is thrown as a
/// content::ContentError that names the file and the line. May be called from several threads.
namespace svgmovie {

/// How a caller supplies media that are no files. Each is asked first, with the name as the source has it,
/// and answers with nothing to have it read as a file beside the source.
struct Media {
    /// A PNG or JPEG file.
    std::function<QByteArray(const QString& name)> image;
    /// An MP3 file.
    std::function<QByteArray(const QString& name)> sound;
};

/// `path` need not exist: it names the source in errors, and references start from its folder.
movie::Movie parse(const QByteArray& svg, const QString& path, const Media& media = {});

/// The movie's file, which the player is sure to accept.
QByteArray compile(const QByteArray& svg, const QString& path, const Media& media = {});
QByteArray compileFile(const QString& path, const Media& media = {});

} // namespace svgmovie
