// The pictures of a row of content/pinyin.tsv, which its study page and its video share.
#pragma once

#include "movies/Storyboard.h"

namespace content {

/// The letters on the four-line grid beside the row's word and its picture. About 760 by 340 at scale 1.
QList<Prop> examplePicture(const Row& row, QPointF centre, double scale);
/// The letters as the things that they look like, in the same room.
QList<Prop> imaginationPicture(const Row& row, QPointF centre, double scale);
/// The lips and the tongue, as a PNG file. Cached.
QByteArray mouthPicture(const Row& row);

} // namespace content
