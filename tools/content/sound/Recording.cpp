/*
 * Produces the marked recording of a syllable and keeps it for the life of the process.
 * recordingOf() looks in a shared map and otherwise calls made(), which splices two recordings if
 * the table has a row for the syllable and takes a plain one if not. Either way the sound comes
 * from analysed(), which decodes, halves the rate, filters, finds the periods, levels and trims,
 * in that order. Marks are indices into the samples, so whatever cuts or joins samples must move
 * the marks along with them.
 */
#include "sound/Recording.h"

#include "base/Cache.h"
#include "base/Files.h"
#include "base/Table.h"
#include "language/Syllable.h"

#include <QFile>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <mutex>
#include <numbers>
#include <numeric>

namespace content {
namespace {

const QString kSpeakerFile = "/usr/share/gcin-voice/ogg/%1/3.ogg";
// The folders' tone suffixes, best first: the level tone is the steadiest, and the third tone creaks.
const QStringList kSourceTones{"", "2", "4", "3", "1"};

// Twice the working rate, so that halved() lands exactly on it.
constexpr int kRecordedRate = 2 * kSampleRate;
constexpr double kRumbleHz = 90;
// In samples: 95 for 230 Hz here, and 259 for 85 Hz below.
constexpr int kShortestPeriod = kSampleRate / 230;
constexpr int kLongestPeriod = kSampleRate / 85;
// The voiced part ends where a period is no longer like its neighbour, or has faded.
constexpr double kLeastLikeness = 0.6;
constexpr double kLeastLevel = 0.06;
constexpr double kMostPeriodChange = 0.12;
constexpr float kSilenceLevel = 0.015f;
constexpr int kLongestConsonant = samplesIn(170);
constexpr size_t kFewestMarks = 12;

// Pairs are split at single blanks, so a literal that runs on into another one has to end in a
// blank.
QHash<QString, QString> pairsOf(const QString& text) {
    QHash<QString, QString> pairs;
    for (const QString& pair : text.split(' '))
        pairs[pair.section('=', 0, 0)] = pair.section('=', 1);
    return pairs;
}

// The recordings are filed under their spelling in zhuyin.
QString zhuyinOf(const QString& letters) {
    static const auto initials =
        pairsOf("b=ㄅ p=ㄆ m=ㄇ f=ㄈ d=ㄉ t=ㄊ n=ㄋ l=ㄌ g=ㄍ k=ㄎ h=ㄏ j=ㄐ q=ㄑ x=ㄒ "
                "zh=ㄓ ch=ㄔ sh=ㄕ r=ㄖ z=ㄗ c=ㄘ s=ㄙ y=ㄧ w=ㄨ");
    static const auto finals =
        pairsOf("a=ㄚ o=ㄛ e=ㄜ i=ㄧ u=ㄨ ü=ㄩ ai=ㄞ ei=ㄟ ui=ㄨㄟ ao=ㄠ ou=ㄡ iu=ㄧㄡ "
                "ie=ㄧㄝ üe=ㄩㄝ er=ㄦ an=ㄢ en=ㄣ in=ㄧㄣ un=ㄨㄣ ün=ㄩㄣ ang=ㄤ eng=ㄥ "
                "ing=ㄧㄥ ong=ㄨㄥ");
    static const auto irregular =
        pairsOf("zhi=ㄓ chi=ㄔ shi=ㄕ ri=ㄖ zi=ㄗ ci=ㄘ si=ㄙ yi=ㄧ wu=ㄨ yu=ㄩ ye=ㄧㄝ "
                "yue=ㄩㄝ yuan=ㄩㄢ yin=ㄧㄣ yun=ㄩㄣ ying=ㄧㄥ yong=ㄩㄥ");
    // Whole syllables go first: put together from its parts, "zhi" would gain a ㄧ.
    if (irregular.contains(letters))
        return irregular[letters];
    const Syllable syllable{letters};
    // Taken apart, "iong" would end in ㄨㄥ, but it is filed under ㄩㄥ.
    if (syllable.final() == "iong")
        return initials[syllable.initial()] + irregular["yong"];
    // For the final "uang" with the medial "u" the rest is "ang", which gives ㄨㄤ after the
    // initial. An unknown rest gives an empty string, for which recorded() throws.
    const QString rest = syllable.final().mid(syllable.medial().size());
    return finals.contains(rest) ? initials[syllable.initial()] + finals[syllable.medial()] + finals[rest]
                                 : QString();
}

Pcm decodeOgg(const QString& path) {
    OggVorbis_File file;
    if (ov_fopen(QFile::encodeName(path), &file) != 0)
        throw ContentError("cannot read " + path);
    const bool isExpectedRate = ov_info(&file, -1)->rate == kRecordedRate;
    Pcm samples;
    float** channels = nullptr;
    // Only the first channel is used. The library owns the buffers and reuses them on the next
    // read, so the samples are copied out at once.
    for (long count = 0; (count = ov_read_float(&file, &channels, kSampleRate, nullptr)) > 0;)
        samples.insert(samples.end(), channels[0], channels[0] + count);
    // Closed before the rate is judged, because the throw below would otherwise leave the file
    // open.
    ov_clear(&file);
    if (!isExpectedRate)
        throw ContentError(path + " has an unexpected sample rate");
    return samples;
}

// Halves the sample rate through a windowed-sinc low-pass.
Pcm halved(const Pcm& input) {
    constexpr int kReach = 24;
    // About 10.1 kHz at the recorded rate, a little below the 11025 Hz that the halved rate can
    // hold, since the filter needs some room to fall off. What passed above that would fold back
    // as false tones.
    constexpr double kCutOff = 0.46 * std::numbers::pi;
    Pcm output(input.size() / 2);
    for (int offset = -kReach; offset <= kReach; ++offset) {
        // At offset 0 the quotient would be 0 / 0, so its limit, the cut-off itself, stands in.
        // The cosine window on the next line is 1 in the middle and 0 at both ends of the reach.
        const double sinc = (offset == 0 ? kCutOff : std::sin(kCutOff * offset) / offset) / std::numbers::pi;
        const auto weight = float(sinc * (1 + std::cos(std::numbers::pi * offset / kReach)) / 2);
        for (int i = 0; i < std::ssize(output); ++i) {
            // Filters just the positions that are kept. Beyond either end the input counts as
            // silence.
            if (const int at = 2 * i + offset; at >= 0 && at < std::ssize(input))
                output[i] += weight * input[at];
        }
    }
    return output;
}

void removeBelow(double hertz, Pcm& samples) {
    // The drift is a slow running mean, and taking it away leaves what is faster. At 90 Hz it
    // keeps about 0.975 of its old value with each sample. This assumes kSampleRate, so the input
    // must be halved already.
    const auto keep = float(std::exp(-2 * std::numbers::pi * hertz / kSampleRate));
    for (int pass = 0; pass < 2; ++pass) {
        float drift = 0;
        for (float& sample : samples) {
            drift = keep * drift + (1 - keep) * sample;
            sample -= drift;
        }
    }
}

// Breath that hit the microphone thumps under a consonant, where nothing low belongs. The cure fades
// out towards the vowel.
void removeThump(std::span<float> consonant) {
    constexpr double kThumpHz = 400;
    constexpr float kFade = samplesIn(15);
    Pcm clean(consonant.begin(), consonant.end());
    removeBelow(kThumpHz, clean);
    // The filtered sound counts fully until the last 330 samples (15 ms) and falls to 1 / 330 at
    // the final one, so there is no step where the vowel begins. A consonant shorter than that is
    // never fully filtered.
    for (size_t i = 0; i < clean.size(); ++i)
        consonant[i] = std::lerp(consonant[i], clean[i], std::min(1.0f, float(clean.size() - i) / kFade));
}

// Finds the periods of a voiced sound by walking both ways from its strongest one.
class PeriodFinder {
public:
    // Hiss is smoothed away, so that a loud "s" is not taken for the vowel.
    explicit PeriodFinder(const Pcm& samples) : _wave(samples.size()) {
        constexpr int kReach = 4;
        // A sum of nine samples, not divided, because the wave is only compared with itself. The
        // four samples at each end stay zero.
        for (int i = kReach; i + kReach < std::ssize(samples); ++i)
            _wave[i] = std::accumulate(&samples[i - kReach], &samples[i + kReach] + 1, 0.0f);
    }

    std::vector<int> marks() const {
        const auto [start, period] = strongestPeriod();
        // The backward walk yields falling positions and is reversed to keep the marks rising.
        // Neither walk contains the start, which goes in between.
        std::vector<int> found = walk(start, period, -1);
        std::ranges::reverse(found);
        found.push_back(start);
        std::ranges::copy(walk(start, period, +1), std::back_inserter(found));
        return found;
    }

private:
    // A window that would leave the wave comes back empty. Its RMS is then 0 and its likeness to
    // anything 0, so callers need no bounds checks of their own.
    std::span<const float> around(int centre, int length) const {
        const int from = centre - length / 2;
        return from < 0 || from + length > std::ssize(_wave) ? std::span<const float>()
                                                             : std::span(_wave).subspan(from, length);
    }

    double likeness(int first, int second, int length) const {
        const auto a = around(first, length);
        const auto b = around(second, length);
        // Dividing by both levels leaves the shape alone to count: 1 for equal shapes at any
        // loudness, -1 for opposite ones. If either window is empty or silent the scale is 0 and
        // the product is not computed.
        const double scale = double(rmsOf(a)) * rmsOf(b) * length;
        return scale == 0 ? 0 : std::inner_product(a.begin(), a.end(), b.begin(), 0.0) / scale;
    }

    std::pair<int, int> strongestPeriod() const {
        // Two periods match as well as one, so the shorter is slightly favoured.
        constexpr double kOctaveCost = 0.08;
        double best = 0;
        std::pair<int, int> found{0, kLongestPeriod};
        for (int centre = kLongestPeriod; centre < std::ssize(_wave); centre += kLongestPeriod) {
            const double level = rmsOf(around(centre, 2 * kLongestPeriod));
            for (int period = kShortestPeriod; period <= kLongestPeriod; ++period) {
                const double match = likeness(centre, centre + period, 2 * kLongestPeriod) -
                                     kOctaveCost * std::log2(double(period) / kShortestPeriod);
                // Cubing favours close matches over loud ones and keeps the sign, so a negative
                // match cannot beat 0. Doubling the period costs 0.08 of match: one that fits with
                // 0.95 loses to half its length at 0.90.
                if (const double score = std::sqrt(level) * std::pow(match, 3); score > best) {
                    best = score;
                    found = {centre, period};
                }
            }
        }
        // Moves the start to the highest peak of its period, so that the marks, which follow at
        // matching places, sit near peaks as well.
        const auto cycle = around(found.first, found.second);
        if (!cycle.empty())
            found.first = int(&*std::ranges::max_element(cycle, {}, [](float s) { return std::abs(s); }) -
                              _wave.data());
        return found;
    }

    std::vector<int> walk(int mark, int period, int direction) const {
        // Where a nasal opens into its vowel, a few periods differ from their neighbours.
        constexpr int kMostUnlike = 3;
        const double faded = kLeastLevel * rmsOf(around(mark, period));
        std::vector<int> found;
        size_t sure = 0;
        // Up to three doubtful marks in a row are bridged if a sure one follows, since `sure` then
        // covers them too. After a fourth the walk ends, and the resize below drops the doubtful
        // tail.
        while (found.size() - sure <= kMostUnlike) {
            const int reach = int(period * kMostPeriodChange);
            std::pair<double, int> best{-1, period};
            // A period of 200 may become 176 to 224 at the next step, and the result stays within
            // 95 to 259.
            for (int step = std::max(period - reach, kShortestPeriod);
                 step <= std::min(period + reach, kLongestPeriod); ++step)
                best = std::max(best, {likeness(mark, mark + direction * step, period * 3 / 2), step});
            mark += direction * best.second;
            // This also stops the walk at the ends of the wave, where the window is empty and its
            // level 0.
            if (rmsOf(around(mark, 2 * period)) <= faded)
                break;
            found.push_back(mark);
            // A doubtful match does not change the period, or one bad stretch would lead the
            // search astray.
            if (best.first >= kLeastLikeness) {
                sure = found.size();
                period = best.second;
            }
        }
        found.resize(sure);
        return found;
    }

    Pcm _wave;
};

// `start` becomes sample 0. Marks before it go, and the others shift to stay on their periods.
void dropBefore(Recording& recording, int start) {
    recording.samples.erase(recording.samples.begin(), recording.samples.begin() + start);
    std::erase_if(recording.marks, [&](int mark) { return mark < start; });
    for (int& mark : recording.marks)
        mark -= start;
}

Recording analysed(const QString& path) {
    Recording recording{halved(decodeOgg(path))};
    Pcm& samples = recording.samples;
    removeBelow(kRumbleHz, samples);
    recording.marks = PeriodFinder(samples).marks();
    // Empty marks tell recorded() to try the next tone. Past this point there are at least 12,
    // which the level below and markAt() rely on.
    if (recording.marks.size() < kFewestMarks)
        return {};

    // Spliced halves must agree in loudness.
    constexpr float kLevel = 0.1f;
    const int voicedFrom = recording.marks.front();
    // Measured over the voiced part alone, so a loud consonant does not make its vowel quieter. It
    // has to come before the trimming, whose threshold is a share of kLevel.
    const float gain =
        kLevel / rmsOf(std::span(samples).subspan(voicedFrom, recording.marks.back() - voicedFrom));
    for (float& sample : samples)
        sample *= gain;
    removeThump(std::span(samples).first(voicedFrom));

    constexpr int kStep = samplesIn(4);
    int start = std::max(0, voicedFrom - kLongestConsonant);
    // Skips silence in steps of 88 samples but looks one step ahead, so a quiet step remains
    // before the sound sets in. The consonant keeps at most 170 ms.
    while (start + 3 * kStep < voicedFrom &&
           rmsOf(std::span(samples).subspan(start + kStep, kStep)) < kSilenceLevel * kLevel)
        start += kStep;
    dropBefore(recording, start);
    return recording;
}

Recording recorded(const QString& letters) {
    const QString zhuyin = zhuyinOf(letters);
    for (const QString& tone : kSourceTones) {
        const QString path = kSpeakerFile.arg(zhuyin + tone);
        if (zhuyin.isEmpty() || !QFile::exists(path))
            continue;
        if (Recording recording = analysed(path); !recording.marks.empty())
            return recording;
    }
    throw ContentError(QString("the voice has no syllable \"%1\"").arg(letters));
}

int markAt(const Recording& recording, int percent) {
    // Counts in periods, not in time: 50 percent of 21 marks is index 20 * 50 / 100 = 10. There
    // must be a mark, or the size less one wraps around.
    return recording.marks[(recording.marks.size() - 1) * std::clamp(percent, 0, 100) / 100];
}

// The two fade into each other over the period that follows the seam.
Recording joined(Recording head, int seam, const Recording& tail) {
    // The tail was cut at one of its marks, so marks[0] is 0 and marks[1] is the length of its
    // first period. The fade is shorter if the head ends sooner.
    const int overlap = std::min(tail.marks[1], int(head.samples.size()) - seam);
    head.samples.resize(seam + tail.samples.size());
    for (int i = 0; i < std::ssize(tail.samples); ++i) {
        float& sample = head.samples[seam + i];
        sample =
            i < overlap ? std::lerp(sample, tail.samples[i], float(i) / float(overlap)) : tail.samples[i];
    }
    // A head mark on the seam goes as well, because the tail's first mark lands there.
    std::erase_if(head.marks, [&](int mark) { return mark >= seam; });
    for (const int mark : tail.marks)
        head.marks.push_back(seam + mark);
    return head;
}

Recording spliced(const Row& row) {
    constexpr int kLatestStart = 80;
    Recording tail = recorded(row.required("tail"));
    // With the fewest marks, 12, a start at 80 percent is index 8 and leaves four, so joined()
    // finds its marks[1].
    dropBefore(tail, markAt(tail, std::min(row.number("from"), kLatestStart)));
    if (row["head"].isEmpty())
        return tail;
    const Recording head = recorded(row["head"]);
    return joined(head, markAt(head, row.number("until")), tail);
}

Recording made(const QString& letters) {
    static const Table splices = readTable("splices.tsv", "syllable");
    // A row in the table wins even if the syllable was recorded, and the first matching row
    // counts.
    for (const Row& row : splices) {
        if (row["syllable"] == letters)
            return row.blame([&] { return spliced(row); });
    }
    return recorded(letters);
}

} // namespace

const Recording& recordingOf(const QString& letters) {
    static std::mutex guard;
    static std::map<QString, Recording> recordings;
    std::unique_lock lock(guard);
    if (const auto known = recordings.find(letters); known != recordings.end())
        return known->second;
    // Analysis is slow, so others may look up or make recordings meanwhile. Two threads may then
    // make the same one; try_emplace() keeps the first, and both get that. If made() throws,
    // nothing is stored and a later call tries again.
    lock.unlock();
    Recording recording = made(letters);
    lock.lock();
    // The reference stays valid because a std::map does not move its entries and none is erased.
    return recordings.try_emplace(letters, std::move(recording)).first->second;
}

const QByteArray& recordingsDigest() {
    static const QByteArray digest = digestOf(readFile(tablePath("splices.tsv")));
    return digest;
}

} // namespace content
