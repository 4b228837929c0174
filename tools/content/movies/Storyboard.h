// A teaching movie, written down as it is to happen: the panda speaks, and symbols come onto the board
// beside it. The stage is content/movies/stage.svg; how a symbol looks and moves is up to its own source.
// A symbol with frames of its own plays them from the moment it is shown.
#pragma once

#include "sound/Pcm.h"
#include "sound/Script.h"

#include <QMap>
#include <QRectF>
#include <QVariant>

namespace content {

/// A row of content/narration.tsv.
const Phrase& narration(const QString& key);

struct Prop {
    /// "FILE.svg#id", in content/movies/.
    QString symbol;
    QPointF at;
    /// Its parameters. A value holds no ";".
    QVariantMap with = {};
    double scale = 1;
};

class Storyboard {
public:
    static constexpr int kFrameRate = 30;
    /// The part of the stage that is free for props.
    static constexpr QRectF kBoard{316, 48, 912, 512};

    /// From the first frame to just before the second. By default from now until the board is cleared.
    struct Span {
        int from = 0;
        int until = 0;
    };
    struct Waypoint {
        int frame;
        QPointF at;
    };
    enum class Pose { Rests, Waves, Points, Listens, Cheers };
    enum class Chime { Magic, Success };

    /// `place` is a whole background of art/symbols/scenery.svg.
    explicit Storyboard(const QString& place);

    /// The frame at which the next thing happens. Showing a prop takes no time.
    int now() const { return _now; }
    /// Clears the board and puts up the title.
    void beginSegment(const QString& title);
    void clear();

    /// In front of all that was shown before.
    void show(const Prop& prop) { show(prop, {}); }
    void show(const Prop& prop, Span span);
    /// Shows the prop from the first waypoint to the last, in place of its `at`.
    void glide(Prop prop, const QList<Waypoint>& way);
    /// The name by which an <image> of a symbol finds this PNG or JPEG file.
    QString addImage(const QByteArray& file);
    void pose(Pose pose);

    /// Returns the frame at which each syllable begins, and then the one at which the last has ended. What
    /// is said twice is stored once.
    QList<int> say(const Script& script, Fidelity fidelity = Fidelity::Compact);
    /// Says it with a caption, which stays until the next one.
    QList<int> narrate(const Phrase& phrase);
    /// Takes no time.
    void chime(Chime chime);
    void wait(int milliseconds);
    void waitUntil(int frame) { _now = std::max(_now, frame); }

    /// In milliseconds: where each segment begins, and where the last ends.
    QList<int> timePoints() const;
    /// The movie's file, not enciphered. Throws ContentError.
    QByteArray compile() const;

private:
    struct Entry {
        Prop prop;
        QList<Span> spans;
        QList<Waypoint> way = {};
    };

    void endCaption();
    void cue(const QByteArray& mp3);
    QByteArray source() const;

    int _now = 1;
    QList<int> _segmentStarts;
    Prop _stage;
    QList<Entry> _props;
    qsizetype _caption = -1;
    QMap<int, Pose> _poses{{1, Pose::Rests}};
    QList<Span> _mouthOpen;
    QList<std::pair<int, QString>> _cues;
    QHash<QString, QByteArray> _media;
};

constexpr QSizeF kScreen(1280, 720);

// For layouts and clips that are made of props but tell no story.
/// `attributes` begins with a blank.
QString markupOf(const Prop& prop, const QString& attributes = {});
QString markupOf(const QList<Prop>& props);
/// The value of a "data-keys".
QString keysOf(const QList<Storyboard::Waypoint>& way);
/// The movie's file; `states` is the number of its still frames. Throws ContentError.
QByteArray compiled(const QString& markup, QSizeF size = kScreen, int states = 1);

/// Time points as the databases hold them.
QString joined(const QList<int>& timePoints);

} // namespace content
