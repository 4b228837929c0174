// The speaker's recording of one syllable, with a mark on each period of its voiced part. The voice
// gives it any tone and length by laying those periods out anew.
#pragma once

#include "sound/Pcm.h"

#include <QString>

namespace content {

struct Recording {
    Pcm samples;            ///< What precedes the first mark is the unvoiced consonant.
    std::vector<int> marks; ///< Rising sample positions.
};

/// `letters` is a syllable without its tone. Those that were not recorded, or not clearly, are spliced
/// as content/splices.tsv says. Throws ContentError when there is neither.
const Recording& recordingOf(const QString& letters);

/// Changes whenever the recordings may.
const QByteArray& recordingsDigest();

} // namespace content
