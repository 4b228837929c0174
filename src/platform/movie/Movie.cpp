// The file form of a movie: signature, digest of all that follows, the deflated structure, then the images
// and sounds, which are compressed already.
#include "platform/movie/Movie.h"

#include <QLineF>
#include <QtEndian>

#include <sodium.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <tuple>

namespace movie {
namespace {

constexpr QByteArrayView kSignature = "qikomov1";
constexpr qsizetype kDigestSize = 32;

constexpr qsizetype kMaxFileSize = 256 << 20;
// Checked before the buffer for the inflated structure is made, so a claimed size cannot ask for
// more than 16 MiB.
constexpr quint32 kMaxStructureSize = 16 << 20;
constexpr quint32 kMaxListSize = 200'000;
constexpr qsizetype kMaxTextLength = 4000;
// Bounds the magnitude of each stored fraction, on either side of zero.
constexpr double kMaxNumber = 1e6;
constexpr double kMaxCanvas = 8192;
constexpr double kMaxFontSize = 2000;
constexpr double kMaxFrameRate = 120;
constexpr double kMaxDashes = 10'000;
constexpr int kMaxFrames = 200'000;
constexpr int kMaxNesting = 32;
// This and the next limit hold for a timeline together with all that is nested in it, not for the
// file as a whole.
constexpr qint64 kMaxElements = 20'000;
constexpr qint64 kMaxPaintedPoints = 5'000'000;

// Thrown by `require` and the reader, and turned into null by `decode`, so the code between needs
// no error results.
struct Unsound {};

void require(bool condition) {
    if (!condition)
        throw Unsound{};
}

QByteArray digestOf(QByteArrayView bytes) {
    // The static makes libsodium start once, before the first hash, even when two threads arrive
    // together.
    [[maybe_unused]] static const int ready = sodium_init();
    QByteArray digest(kDigestSize, 0);
    crypto_generichash(reinterpret_cast<uchar*>(digest.data()), kDigestSize,
                       reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), nullptr, 0);
    return digest;
}

// ---- What is stored, for writing and reading alike

template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// clang-format off
auto members(Is<Matrix> auto& m) { return std::tie(m.a, m.b, m.c, m.d, m.tx, m.ty); }
// The order in these lists is the order in the file. Writer and Reader both walk them, so changing
// a list changes the format for both at once. `Is` ignores const, so one overload gives the writer
// constant references and the reader ones it can fill.
auto members(Is<TextFormat> auto& f) {
    return std::tie(f.font, f.size, f.color, f.align, f.bold, f.leading, f.letterSpacing);
}
auto members(Is<Path> auto& p) { return std::tie(p.verbs, p.points); }
auto members(Is<Paint::Stop> auto& s) { return std::tie(s.offset, s.color); }
auto members(Is<Paint> auto& p) { return std::tie(p.kind, p.color, p.from, p.to, p.radius, p.matrix, p.stops); }
auto members(Is<Stroke> auto& s) { return std::tie(s.paint, s.width, s.cap, s.join, s.dashes); }
auto members(Is<Figure> auto& f) { return std::tie(f.matrix, f.path, f.fill, f.evenOdd, f.stroke); }
auto members(Is<Label> auto& l) {
    return std::tie(l.matrix, l.text, l.format, l.alpha, l.outlineColor, l.outlineWidth);
}
auto members(Is<Picture> auto& p) { return std::tie(p.matrix, p.rect, p.image, p.alpha); }
// The fingerprint is left out because `setFingerprints` works it out again after reading.
auto members(Is<Graphic> auto& g) { return std::tie(g.marks); }
auto members(Is<Field> auto& f) {
    return std::tie(f.size, f.format, f.text, f.wordWrap, f.centeredVertically, f.overflow);
}
auto members(Is<Pose> auto& p) { return std::tie(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, p.reveal); }
auto members(Is<Keyframe> auto& k) { return std::tie(k.frame, k.pose, k.ease); }
auto members(Is<FrameRange> auto& r) { return std::tie(r.first, r.last); }
auto members(Is<Placement> auto& p) {
    return std::tie(p.name, p.kind, p.index, p.follow, p.frames, p.keys, p.mask, p.visible);
}
auto members(Is<FrameLabel> auto& l) { return std::tie(l.name, l.frame); }
auto members(Is<Cue> auto& c) { return std::tie(c.frame, c.sound); }
auto members(Is<Timeline> auto& t) {
    return std::tie(t.frameCount, t.placements, t.labels, t.stops, t.cues, t.box);
}
// Images and sounds are missing here on purpose: `encode` puts them after the deflated structure,
// and `readMovie` fetches them from there.
auto members(Is<Movie> auto& m) { return std::tie(m.canvas, m.frameRate, m.graphics, m.fields, m.timelines); }

// The highest value that the reader accepts for an enum. An enumerator added at the end must be
// named here too, or files that use it are refused.
constexpr auto lastOf(Path::Verb) { return Path::Verb::Close; }
constexpr auto lastOf(Paint::Kind) { return Paint::Kind::Radial; }
constexpr auto lastOf(Stroke::Cap) { return Stroke::Cap::Square; }
constexpr auto lastOf(Stroke::Join) { return Stroke::Join::Bevel; }
constexpr auto lastOf(Placement::Kind) { return Placement::Kind::Field; }
constexpr auto lastOf(Placement::Follow) { return Placement::Follow::FromEntry; }
constexpr auto lastOf(Font) { return Font::Pinyin; }
constexpr auto lastOf(Align) { return Align::Right; }
constexpr auto lastOf(Overflow) { return Overflow::Shrink; }
constexpr auto lastOf(Ease) { return Ease::Hold; }
// clang-format on

using Mark = decltype(Graphic::marks)::value_type;

// Lays values out as Reader expects them: one byte for an enum or flag, four for any other number,
// a count before a list, text or blob, and a record as its members in turn.
class Writer {
public:
    QByteArray bytes;

    // The comma fold runs from left to right, so the arguments land in the file in the order
    // given.
    void writeAll(const auto&... values) { (write(values), ...); }

private:
    template <typename T>
    void write(const T& value) {
        // Flags must be caught here, since bool is also an integral type and would otherwise take
        // four bytes.
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>)
            bytes.append(char(value));
        else if constexpr (std::is_integral_v<T>)
            writeWord(quint32(value));
        else
            std::apply([this](const auto&... member) { writeAll(member...); }, members(value));
    }
    template <typename T>
    void write(const std::vector<T>& list) {
        // The count is a size_t but is stored as four bytes, like other integers; an empty list is
        // just that zero count.
        write(list.size());
        for (const T& item : list)
            write(item);
    }
    template <typename T>
    void write(const std::optional<T>& value) {
        write(value.has_value());
        if (value)
            write(*value);
    }
    void write(const Mark& mark) {
        // The alternative's index goes first, as a word: 0 for a Figure, 1 for a Label, 2 for a
        // Picture. Reordering the variant would change what existing files mean.
        std::visit([&](const auto& held) { writeAll(mark.index(), held); }, mark);
    }
    // Fractions are kept in single precision, so 0.1 comes back as about 0.1000000015.
    void write(double number) { writeWord(std::bit_cast<quint32>(float(number))); }
    void write(const QPointF& point) { writeAll(point.x(), point.y()); }
    void write(const QSizeF& size) { writeAll(size.width(), size.height()); }
    void write(const QRectF& rect) { writeAll(rect.topLeft(), rect.size()); }
    // The stored length therefore counts UTF-8 bytes, not characters.
    void write(const QString& text) { write(text.toUtf8()); }
    void write(const QByteArray& blob) {
        write(blob.size());
        bytes.append(blob);
    }
    void writeWord(quint32 word) {
        char stored[sizeof word];
        // The byte order is fixed, so files and digests agree between machines; 1 is stored as the
        // bytes 1, 0, 0, 0.
        qToLittleEndian(word, stored);
        bytes.append(stored, sizeof stored);
    }
};

// The counterpart of Writer. It looks into the bytes without copying them, so they must outlive
// it, and it throws Unsound at the first thing that does not fit.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : _rest(bytes) {}

    void readAll(auto&... values) { (read(values), ...); }
    bool atEnd() const { return _rest.isEmpty(); }
    // All reading ends up here, so a length that runs past the end throws before a byte of it is
    // touched.
    QByteArrayView take(qsizetype size) {
        require(size <= _rest.size());
        const QByteArrayView taken = _rest.first(size);
        _rest = _rest.sliced(size);
        return taken;
    }

private:
    template <typename T>
    T next() {
        T value{};
        read(value);
        return value;
    }
    template <typename T>
    void read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            // Read as unsigned, so that a byte above 127 counts as too large and not as negative.
            // For a Cap, 0 to 2 pass and 3 throws.
            const quint8 stored = take(1).front();
            require(stored <= quint8(lastOf(T{})));
            value = T(stored);
        } else if constexpr (std::is_integral_v<T>) {
            // An int of -1 is stored as 0xFFFFFFFF and comes back as -1. Negative indices and
            // frames thus pass here and are left to Inspection.
            value = T(qFromLittleEndian<quint32>(take(sizeof(quint32)).data()));
        } else {
            std::apply([this](auto&... member) { readAll(member...); }, members(value));
        }
    }
    // A list grows as it is read, so a count alone claims no memory.
    template <typename T>
    void read(std::vector<T>& list) {
        const auto count = next<quint32>();
        require(count <= kMaxListSize);
        // Some lists do not start empty: a Placement is made with one keyframe, which would
        // otherwise be counted as the first one read.
        list.clear();
        while (list.size() < count)
            read(list.emplace_back());
    }
    template <typename T>
    void read(std::optional<T>& value) {
        // Without the flag the value stays as it was, which is empty in a freshly made record.
        if (next<bool>())
            value = next<T>();
    }
    void read(Mark& mark) {
        // The cases follow the order of the variant, and `emplace` first makes the mark an empty
        // one of that kind, to be filled in place.
        switch (next<quint32>()) {
        case 0: return read(mark.emplace<0>());
        case 1: return read(mark.emplace<1>());
        case 2: return read(mark.emplace<2>());
        default: throw Unsound{};
        }
    }
    // Any byte but zero counts as true.
    void read(bool& flag) { flag = take(1).front() != 0; }
    void read(double& number) {
        number = std::bit_cast<float>(next<quint32>());
        // This also turns away infinities and NaN, for which the comparison is false.
        require(std::abs(number) <= kMaxNumber);
    }
    void read(QPointF& point) { readAll(point.rx(), point.ry()); }
    void read(QSizeF& size) {
        readAll(size.rwidth(), size.rheight());
        // A width or height below zero throws; zero is allowed.
        require(size.isValid());
    }
    void read(QRectF& rect) {
        // The corner is read in a statement of its own because the order in which function
        // arguments are evaluated is not fixed.
        const auto corner = next<QPointF>();
        rect = QRectF(corner, next<QSizeF>());
    }
    void read(QString& text) {
        text = QString::fromUtf8(take(next<quint32>()));
        // The limit counts UTF-16 units after decoding, while the length read above counts bytes.
        require(text.size() <= kMaxTextLength);
    }
    // The blob is copied, so the movie does not depend on the file's bytes once it is read.
    void read(QByteArray& blob) { blob = take(next<quint32>()).toByteArray(); }

    QByteArrayView _rest;
};

QByteArray deflated(const QByteArray& bytes) {
    // The worst case for this input, so the output always has room. `compress` takes `size` as the
    // room available and returns in it the length used, to which the buffer is then cut.
    uLongf size = compressBound(bytes.size());
    QByteArray packed(qsizetype(size), 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    return packed.first(qsizetype(size));
}

// qUncompress would grow its buffer for as long as the stream goes on.
QByteArray inflated(const QByteArray& packed, quint32 expectedSize) {
    // Must come before the allocation, as the size is merely what the file claims.
    require(expectedSize <= kMaxStructureSize);
    QByteArray bytes(expectedSize, Qt::Uninitialized);
    uLongf size = expectedSize;
    const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    // A stream longer than the claim fails with an error status, and a shorter one leaves `size`
    // below it; both are refused.
    require(status == Z_OK && size == expectedSize);
    return bytes;
}

// ---- Soundness

bool within(double value, double least, double most) {
    // Both comparisons are false for NaN, so it lies within no range.
    return value >= least && value <= most;
}

bool isIndex(int index, size_t count) {
    return index >= 0 && size_t(index) < count;
}

/// Throws Unsound unless the player can trust every index and amount of the movie.
class Inspection {
public:
    explicit Inspection(const Movie& movie) : _movie(movie) {}

    // Graphics come before timelines because the cost of a timeline is added up from the costs
    // already listed for what it holds.
    void run() {
        require(within(_movie.canvas.width(), 1, kMaxCanvas) &&
                within(_movie.canvas.height(), 1, kMaxCanvas));
        // At least one timeline is needed, since the last one is the root.
        require(within(_movie.frameRate, 1, kMaxFrameRate) && !_movie.timelines.empty());
        for (const Field& field : _movie.fields)
            check(field.format);
        for (const Graphic& graphic : _movie.graphics) {
            // One entry per graphic, in the same order, so a graphic's index is also the index of
            // its cost.
            Cost& cost = _graphicCosts.emplace_back();
            for (const Mark& mark : graphic.marks)
                cost.points += std::visit([this](const auto& held) { return checkedPoints(held); }, mark);
        }
        // A timeline is listed only after its own check, so it can refer to none but earlier ones:
        // the one at index 2 finds two costs and may hold 0 or 1. This rules out timelines that
        // contain themselves.
        for (const Timeline& timeline : _movie.timelines)
            _timelineCosts.push_back(checkedCost(timeline));
    }

private:
    /// What one instance takes to make and to paint. A few nested timelines can multiply into millions.
    struct Cost {
        qint64 elements = 1;
        qint64 points = 0;
        int nesting = 0;
    };
    // Text and pictures are charged flat amounts instead of being measured. A label of 20
    // characters costs 1 + 20 * 50 = 1001 points.
    static constexpr qint64 kPointsPerGlyph = 50;
    static constexpr qint64 kPointsPerPicture = 1000;

    static void check(const TextFormat& format) { require(within(format.size, 1, kMaxFontSize)); }

    static void check(const Paint& paint) {
        const bool gradient = paint.kind == Paint::Kind::Linear || paint.kind == Paint::Kind::Radial;
        // A gradient must have stops and any other kind must have none.
        require(paint.radius >= 0 && gradient != paint.stops.empty());
        for (const Paint::Stop& stop : paint.stops)
            require(within(stop.offset, 0, 1));
    }

    // Estimates how many dashes and gaps the stroke is cut into, since tiny dashes on a long path
    // make painting very slow. A length of 300 with dashes 4 and 2 gives 300 * 2 / 6 = 100.
    static qint64 checkedDashCount(const Figure& figure) {
        const std::vector<double>& dashes = figure.stroke.dashes;
        if (dashes.empty())
            return 0;
        // The early return above matters here too: `min` must not be given an empty list.
        require(dashes.size() % 2 == 0 && std::ranges::min(dashes) >= 0);
        double length = 0;
        // Goes straight from point to point, control points and jumps between subpaths included,
        // so no curve has to be measured.
        for (size_t i = 1; i < figure.path.points.size(); ++i)
            length += QLineF(figure.path.points[i - 1], figure.path.points[i]).length();
        const double count = length * double(dashes.size()) / std::reduce(dashes.begin(), dashes.end());
        // When all dashes are zero the division gives infinity or NaN, and both fail this test.
        require(count <= kMaxDashes);
        return qint64(count);
    }

    static qint64 checkedPoints(const Figure& figure) {
        const auto& verbs = figure.path.verbs;
        // A move or line has one point, a cubic three and a close none. For move, line, cubic,
        // close that is 4 + 2 - 1 = 5.
        const qint64 points = std::ssize(verbs) + 2 * std::ranges::count(verbs, Path::Verb::Cubic) -
                              std::ranges::count(verbs, Path::Verb::Close);
        // The count must match exactly, because `pathOf` later steps through the points without
        // looking for their end.
        require(points == std::ssize(figure.path.points));
        require(verbs.empty() || verbs.front() == Path::Verb::Move);
        require(figure.stroke.width >= 0);
        check(figure.fill);
        check(figure.stroke.paint);
        return 1 + points + checkedDashCount(figure);
    }

    static qint64 checkedPoints(const Label& label) {
        check(label.format);
        require(within(label.alpha, 0, 1) && within(label.outlineWidth, 0, kMaxFontSize));
        return 1 + label.text.size() * kPointsPerGlyph;
    }

    qint64 checkedPoints(const Picture& picture) const {
        // With the image index settled here, `setFingerprints` and the player can use it
        // unchecked.
        require(isIndex(picture.image, _movie.images.size()) && within(picture.alpha, 0, 1));
        return kPointsPerPicture;
    }

    Cost checkedCost(const Placement& placement, int frameCount) const {
        for (const FrameRange& range : placement.frames)
            require(within(range.first, 1, range.last) && range.last <= frameCount);
        require(!placement.keys.empty());
        int previous = 0;
        for (const Keyframe& key : placement.keys) {
            // Starting from 0, this makes the first key at least 1 and the rest strictly rising. A
            // key may lie beyond the end of its timeline, up to the general limit.
            require(key.frame > previous && key.frame <= kMaxFrames);
            require(within(key.pose.alpha, 0, 1) && within(key.pose.reveal, 0, 1));
            previous = key.frame;
        }

        if (placement.kind == Placement::Kind::Field) {
            require(isIndex(placement.index, _movie.fields.size()));
            // The other members keep their defaults: one element and no nesting.
            return {.points = _movie.fields[placement.index].text.size() * kPointsPerGlyph};
        }
        const auto& known = placement.kind == Placement::Kind::Graphic ? _graphicCosts : _timelineCosts;
        // For a timeline, `known` holds just the earlier ones at this moment, so the bounds check
        // is also the check against loops.
        require(isIndex(placement.index, known.size()));
        return known[placement.index];
    }

    // A mask serves one placement and has no mask itself, which rules out loops.
    static void checkMasks(const std::vector<Placement>& placements) {
        std::vector<bool> taken(placements.size());
        for (const Placement& placement : placements) {
            if (!placement.mask)
                continue;
            const int mask = *placement.mask;
            // The index is tested first because the other two tests use it. A placement that names
            // itself fails the second, as it has a mask.
            require(isIndex(mask, placements.size()) && !placements[mask].mask && !taken[mask]);
            taken[mask] = true;
        }
    }

    Cost checkedCost(const Timeline& timeline) const {
        const int frames = timeline.frameCount;
        require(within(frames, 1, kMaxFrames));
        for (const FrameLabel& label : timeline.labels)
            require(within(label.frame, 1, frames));
        for (int stop : timeline.stops)
            require(within(stop, 1, frames));
        for (const Cue& cue : timeline.cues)
            require(within(cue.frame, 1, frames) && isIndex(cue.sound, _movie.sounds.size()));
        checkMasks(timeline.placements);

        // One element for the timeline itself and one for each cue.
        Cost total{.elements = 1 + std::ssize(timeline.cues)};
        for (const Placement& placement : timeline.placements) {
            const Cost cost = checkedCost(placement, frames);
            // Costs are added per placement, so reuse multiplies: a timeline with three graphics
            // makes 4 elements, and one that holds ten of those makes 41.
            total.elements += cost.elements;
            total.points += cost.points;
            // Depth is that of the deepest child plus one, not a sum; a timeline with nothing but
            // graphics has 1.
            total.nesting = std::max(total.nesting, cost.nesting + 1);
        }
        // Checked before the cost is kept, so whatever a nested timeline adds to its parent is
        // within the limits itself.
        require(total.elements <= kMaxElements && total.points <= kMaxPaintedPoints);
        require(total.nesting <= kMaxNesting);
        return total;
    }

    const Movie& _movie;
    std::vector<Cost> _graphicCosts;
    std::vector<Cost> _timelineCosts;
};

// Must run after Inspection, since it looks up images by indices that have to be in range.
void setFingerprints(Movie& movie) {
    // Hashed once here, however many pictures show the same image.
    std::vector<QByteArray> imageDigests;
    for (const QByteArray& image : movie.images)
        imageDigests.push_back(digestOf(image));

    for (Graphic& graphic : movie.graphics) {
        Writer writer;
        for (const Mark& mark : graphic.marks) {
            // A picture's index says nothing outside its movie; its image does.
            if (const auto* picture = std::get_if<Picture>(&mark))
                writer.writeAll(mark.index(), picture->matrix, picture->rect, picture->alpha,
                                imageDigests[picture->image]);
            else
                writer.writeAll(mark);
        }
        // The first eight bytes of the digest serve as the number, read in a fixed byte order so
        // that it is the same on every machine.
        graphic.fingerprint = qFromLittleEndian<quint64>(digestOf(writer.bytes).constData());
    }
}

Movie readMovie(const QByteArray& bytes) {
    require(bytes.size() <= kMaxFileSize);
    Reader file(bytes);
    require(file.take(kSignature.size()) == kSignature);
    const QByteArrayView digest = file.take(kDigestSize);
    // The digest covers all that follows it, from byte 8 + 32 = 40 on, and is compared before any
    // of that is parsed.
    require(digest == digestOf(QByteArrayView(bytes).sliced(kSignature.size() + kDigestSize)));

    Movie movie;
    quint32 structureSize = 0;
    QByteArray packed;
    // The same order as in the body that `encode` writes.
    file.readAll(structureSize, packed, movie.images, movie.sounds);
    // Needs a name of its own, because the reader below only looks into these bytes.
    const QByteArray structureBytes = inflated(packed, structureSize);
    Reader structure(structureBytes);
    // Leaves the images and sounds read above as they are, since they are not among the members of
    // the structure.
    structure.readAll(movie);
    // Bytes left over in either part make the file unsound as well.
    require(file.atEnd() && structure.atEnd());
    return movie;
}

} // namespace

QByteArray encode(const Movie& movie) {
    Writer structure;
    structure.writeAll(movie);
    Writer body;
    // The size before deflating goes first, so that the reader can make a buffer of exactly that
    // size.
    body.writeAll(structure.bytes.size(), deflated(structure.bytes), movie.images, movie.sounds);
    return kSignature.toByteArray() + digestOf(body.bytes) + body.bytes;
}

std::shared_ptr<const Movie> decode(const QByteArray& bytes) {
    try {
        auto movie = std::make_shared<Movie>(readMovie(bytes));
        // Reading proves only that the bytes have the right form; this proves the values, and the
        // fingerprints depend on it.
        Inspection(*movie).run();
        setFingerprints(*movie);
        return movie;
    } catch (const Unsound&) {
        return nullptr;
    }
}

} // namespace movie
