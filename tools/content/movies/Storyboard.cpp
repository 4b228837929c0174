/*
 * Records a movie along a clock of frames and then writes it out as one SVG for the movie
 * compiler. Calls that show, pose or cue something note it at `_now`; speech and waiting move
 * `_now` on, so the order of the calls is the order of the story. Props are never removed from the
 * record: clearing the board merely ends their open spans, where an `until` of 0 means open.
 * Sounds and images lie in one store and are handed to the compiler by name. The free functions at
 * the top and in the middle write single props, for the storyboard and for layouts without a
 * story.
 */
#include "movies/Storyboard.h"

#include "base/Cache.h"
#include "base/Files.h"
#include "sound/Music.h"
#include "sound/Voice.h"
#include "svgmovie/SvgMovie.h"

#include <QXmlStreamWriter>

namespace content {
namespace {

/// In the order of `Pose`.
const QStringList kPoses{"rests", "waves", "points", "listens", "cheers"};
constexpr int kBreathMs = 200;
constexpr double kMouthOpenShare = 0.6;

// Rounds to the nearest frame: 200 ms are 6 frames, 180 ms are 5.4 and so 5.
int framesIn(int milliseconds) {
    return qRound(milliseconds * Storyboard::kFrameRate / 1000.0);
}

Prop onStage(const QString& id, const QVariantMap& with = {}) {
    return {"stage.svg#" + id, {}, with};
}

QByteArray chimeOf(const QString& notes) {
    constexpr int kCelesta = 8;
    constexpr int kLengthMs = 900;
    constexpr float kLevel = 0.05f;
    // The key holds the notes and the voice digest, but not the instrument, the length or the
    // level set above.
    return cachedBytes("chime-2", serialised(voiceDigest(), notes), [&] {
        Pcm sound = play({{.instrument = kCelesta, .beatMs = 80, .notes = parseNotes(notes)}});
        sound.resize(samplesIn(kLengthMs));
        const float gain = gainFor(sound, kLevel);
        // Fades in a straight line towards silence, because the cut at 900 ms may fall into a note
        // that still rings.
        for (size_t i = 0; i < sound.size(); ++i)
            sound[i] *= gain * (1 - float(i) / float(sound.size()));
        return encodeMp3(sound, Fidelity::Compact);
    });
}

template <typename List, typename Format>
QString listed(const List& items, const QString& separator, Format format) {
    QStringList texts;
    for (const auto& item : items)
        texts << format(item);
    return texts.join(separator);
}

// Leaves the tag open, so that source() can add its timing to the same element. The parameters
// come in the order of their names, since QVariantMap is sorted, and equal props thus give equal
// text.
void writeProp(QXmlStreamWriter& svg, const Prop& prop) {
    svg.writeEmptyElement("use");
    svg.writeAttribute("href", prop.symbol);
    svg.writeAttribute(
        "transform", QString("translate(%1 %2) scale(%3)").arg(prop.at.x()).arg(prop.at.y()).arg(prop.scale));
    if (!prop.with.isEmpty()) {
        svg.writeAttribute("data-with", listed(prop.with.keys(), "; ", [&](const QString& name) {
                               return name + '=' + prop.with[name].toString();
                           }));
    }
}

} // namespace

const Phrase& narration(const QString& key) {
    // Read once and kept, so the returned references stay valid. Of two rows with the same key,
    // the later one counts.
    static const auto lines = [] {
        std::map<QString, Phrase> read;
        for (const Row& row : readTable("narration.tsv", "key"))
            read[row.required("key")] = Phrase::fromRow(row, "text", "pinyin");
        return read;
    }();
    const auto line = lines.find(key);
    if (line == lines.end())
        throw ContentError(QString("narration.tsv has no line \"%1\"").arg(key));
    return line->second;
}

// The attributes are appended as they are, so their values must already be escaped for XML.
QString markupOf(const Prop& prop, const QString& attributes) {
    QString text;
    QXmlStreamWriter svg(&text);
    // The writer leaves the tag open for more attributes.
    writeProp(svg, prop);
    return text + attributes + "/>";
}

QString markupOf(const QList<Prop>& props) {
    return listed(props, "\n", [](const Prop& prop) { return markupOf(prop); });
}

// A waypoint at frame 31 and (400, 200) becomes "31: x=400 y=200".
QString keysOf(const QList<Storyboard::Waypoint>& way) {
    return listed(way, "; ", [](const Storyboard::Waypoint& point) {
        return QString("%1: x=%2 y=%3").arg(point.frame).arg(point.at.x()).arg(point.at.y());
    });
}

QByteArray compiled(const QString& markup, QSizeF size, int states) {
    const QString root =
        QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %2" data-states="%3">)")
            .arg(size.width())
            .arg(size.height())
            .arg(states);
    return svgmovie::compile((root + markup + "</svg>").toUtf8(), tablePath("movies/layout"));
}

QString joined(const QList<int>& timePoints) {
    return listed(timePoints, ",", [](int time) { return QString::number(time); });
}

Storyboard::Storyboard(const QString& place) : _stage(onStage("stage", {{"place", place}})) {}

void Storyboard::beginSegment(const QString& title) {
    // Only every third frame begins on a whole millisecond, so that a seek to its time finds it again.
    while (_now > 1 && _now * 1000 % kFrameRate != 0)
        ++_now;
    clear();
    _segmentStarts << _now;
    pose(Pose::Rests);
    show(onStage("title", {{"caption", title}}));
}

void Storyboard::clear() {
    // A span that has its own end keeps it. An open one that was to begin later now ends before
    // its start, and source() drops it. The caption is forgotten so that endCaption() does not
    // stretch it to a later frame.
    for (Entry& entry : _props) {
        if (int& until = entry.spans.last().until; until == 0)
            until = _now;
    }
    _caption = -1;
}

void Storyboard::show(const Prop& prop, Span span) {
    _props.append({prop, {{span.from > 0 ? span.from : _now, span.until}}});
}

// The way must not be empty. The end is one past the last waypoint because a span excludes its
// `until`. `at` is reset since the waypoints give the whole position.
void Storyboard::glide(Prop prop, const QList<Waypoint>& way) {
    prop.at = {};
    _props.append({prop, {{way.first().frame, way.last().frame + 1}}, way});
}

QString Storyboard::addImage(const QByteArray& file) {
    // The store only grows, so its size makes a new number for each name.
    const QString name = QString("image-%1").arg(_media.size());
    _media[name] = file;
    return name;
}

void Storyboard::pose(Pose pose) {
    // A second pose at the same frame replaces the first, so a pose set right after beginSegment()
    // takes the place of its resting one.
    _poses[_now] = pose;
}

QList<int> Storyboard::say(const Script& script, Fidelity fidelity) {
    // The times are in milliseconds from the start of the speech, one for each syllable and a last
    // one for the end. The fidelity is part of the key because the stored MP3 depends on it.
    const auto [mp3, times] = cached("narration-2", serialised(voiceDigest(), script, int(fidelity)), [&] {
        const Speech speech = speak(script);
        return std::pair(encodeMp3(speech.sound, fidelity), speech.times);
    });
    // A segment's picture comes a moment before its first word.
    if (!_segmentStarts.isEmpty())
        waitUntil(_segmentStarts.last() + framesIn(kBreathMs));
    cue(mp3);
    QList<int> frames;
    for (const int time : times)
        frames << _now + framesIn(time);
    // The mouth opens one frame after the syllable begins and closes before its voice ends. With
    // 300 voiced ms from frame 100, the span is 101 to 106, so frame 105 is the last one with an
    // open mouth.
    for (qsizetype i = 0; i < script.size(); ++i)
        _mouthOpen.append(
            {frames[i] + 1, frames[i] + 1 + framesIn(int(script[i].voicedMs * kMouthOpenShare))});
    _now = frames.last() + framesIn(kBreathMs);
    return frames;
}

QList<int> Storyboard::narrate(const Phrase& phrase) {
    endCaption();
    // The index that show() is about to fill. An index stays right when the list grows, which a
    // pointer might not.
    _caption = _props.size();
    show(onStage("caption", {{"text", phrase.text}}));
    return say(speechOf(phrase));
}

void Storyboard::endCaption() {
    if (_caption >= 0)
        _props[_caption].spans.last().until = _now;
}

void Storyboard::chime(Chime chime) {
    static const QByteArray magic = chimeOf("C5 E5 G5 C6 E6:4");
    static const QByteArray success = chimeOf("G5 C6+E6:6");
    cue(chime == Chime::Magic ? magic : success);
}

void Storyboard::cue(const QByteArray& mp3) {
    // Looks the sound up by its content, so that a repeated one keeps its first name and is stored
    // once.
    const QString name = _media.key(mp3, QString("sound-%1").arg(_media.size()));
    _media[name] = mp3;
    _cues.append({_now, name});
}

void Storyboard::wait(int milliseconds) {
    _now += framesIn(milliseconds);
}

QList<int> Storyboard::timePoints() const {
    QList<int> points;
    // The end of the movie counts as the last point: segments at frames 1 and 102 and an end at
    // 150 give 0, 3400 and 5000.
    for (const int frame : _segmentStarts + QList{_now})
        points << (frame == 1 ? 0 : qRound(frame * 1000.0 / kFrameRate));
    return points;
}

QByteArray Storyboard::source() const {
    // Each pose is stored once, for all the times that the panda takes it.
    QMap<Pose, QList<Span>> poses;
    // A pose lasts until the next one begins, and the last stays open. Rests at 1, Points at 40
    // and Rests at 90 give Rests 1 to 40 and from 90 on, and Points 40 to 90.
    for (auto pose = _poses.begin(); pose != _poses.end(); ++pose)
        poses[*pose].append({pose.key(), std::next(pose) == _poses.end() ? 0 : std::next(pose).key()});
    QList<Entry> entries;
    for (const auto& [pose, spans] : poses.asKeyValueRange())
        entries.append({onStage("panda-" + kPoses[int(pose)]), spans});
    // Follows the panda and precedes the props, because later elements are drawn over earlier
    // ones.
    entries.append({onStage("mouth"), _mouthOpen});

    QByteArray text;
    QXmlStreamWriter svg(&text);
    svg.setAutoFormatting(true);
    svg.writeStartElement("svg");
    svg.writeDefaultNamespace("http://www.w3.org/2000/svg");
    svg.writeAttribute("viewBox", "0 0 1280 720");
    svg.writeAttribute("data-synced", "true");
    svg.writeAttribute("data-frames", QString::number(_now));
    svg.writeAttribute("data-sounds", listed(_cues, "; ", [](const auto& cue) {
                           return QString("%1: %2").arg(cue.first).arg(cue.second);
                       }));
    writeProp(svg, _stage);
    for (Entry entry : entries + _props) {
        // Removes spans without a frame, such as a caption that was replaced at once. The loop
        // works on copies, so the record stays as it is and source() can run again.
        entry.spans.removeIf([](Span span) { return span.until > 0 && span.until <= span.from; });
        if (entry.spans.isEmpty())
            continue;
        writeProp(svg, entry.prop);
        // The file counts the last frame in: 40 to 90 is written as "40-89", and an open span runs
        // to `_now`.
        svg.writeAttribute("data-show", listed(entry.spans, " ", [this](Span span) {
                               return QString("%1-%2").arg(span.from).arg(span.until > 0 ? span.until - 1
                                                                                         : _now);
                           }));
        if (!entry.way.isEmpty())
            svg.writeAttribute("data-keys", keysOf(entry.way));
    }
    svg.writeEndElement();
    return text;
}

QByteArray Storyboard::compile() const {
    // One function serves both suppliers, as names are unique across sounds and images. An unknown
    // name yields an empty array.
    const auto supply = [this](const QString& name) { return _media.value(name); };
    return svgmovie::compile(source(), tablePath("movies/storyboard"), {supply, supply});
}

} // namespace content
