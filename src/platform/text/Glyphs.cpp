/*
 * Turns characters into vector outlines with FreeType and joins them into lines of text. A lookup
 * normalises the character, asks a cache and, on a miss, goes through the fonts until one has a
 * usable shape, which is loaded in font units, thickened for bold and scaled to `kSize`. Sizes are
 * applied only afterwards, so one cached shape serves every text size. The opened faces and the
 * cache are one shared object without a lock, so calls must not overlap.
 */
#include "platform/text/Glyphs.h"

#include "platform/core/Trace.h"
#include "platform/io/Files.h"

#include <QFile>
#include <QHash>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>

namespace {

using Glyphs::Glyph;

/// In the order of `Font`.
constexpr std::array kFiles{"fonts/device.ttc", "fonts/character.ttf", "fonts/pinyin.ttf"};
/// How much thicker the strokes of bold text are, as a share of the text size.
constexpr double kBoldGrowth = 0.028;
constexpr int kMostCachedGlyphs = 1024;

/// The fonts never change, so they outlive a run. FreeType maps the files and touches only the glyphs in use.
struct Library {
    Library() { FT_Init_FreeType(&freeType); }
    // Also closes the faces that were opened from the library, so they are not released one by
    // one.
    ~Library() { FT_Done_FreeType(freeType); }

    // Opens a font when it is first asked for. A font that fails to open stays null, which callers
    // have to check, and is tried again at the next call.
    FT_Face face(Font font) {
        const auto index = static_cast<size_t>(font);
        if (!faces[index]) {
            const QString path = Files::resolve(kFiles[index]);
            if (FT_New_Face(freeType, QFile::encodeName(path).constData(), 0, &faces[index]) != 0)
                trace("Cannot open the font " + path);
        }
        return faces[index];
    }

    FT_Library freeType = nullptr;
    std::array<FT_Face, kFiles.size()> faces{};
    QHash<quint32, Glyph> cache;
};

Library& library() {
    static Library instance;
    return instance;
}

struct Pen {
    // FreeType's y axis points up and Qt's points down, hence the sign.
    QPointF at(const FT_Vector* point) const { return {point->x * scale, -point->y * scale}; }

    QPainterPath path;
    double scale;
};

QPainterPath toPath(FT_Outline& outline, double scale) {
    using Point = const FT_Vector*;
    // FreeType calls these for a move, a line, a quadratic and a cubic curve, in this order; a
    // result other than 0 would end the walk.
    static constexpr FT_Outline_Funcs kSteps{[](Point to, void* user) {
                                                 auto& pen = *static_cast<Pen*>(user);
                                                 pen.path.moveTo(pen.at(to));
                                                 return 0;
                                             },
                                             [](Point to, void* user) {
                                                 auto& pen = *static_cast<Pen*>(user);
                                                 pen.path.lineTo(pen.at(to));
                                                 return 0;
                                             },
                                             [](Point control, Point to, void* user) {
                                                 auto& pen = *static_cast<Pen*>(user);
                                                 pen.path.quadTo(pen.at(control), pen.at(to));
                                                 return 0;
                                             },
                                             [](Point first, Point second, Point to, void* user) {
                                                 auto& pen = *static_cast<Pen*>(user);
                                                 pen.path.cubicTo(pen.at(first), pen.at(second), pen.at(to));
                                                 return 0;
                                             }};
    Pen pen{{}, scale};
    // Strokes may overlap within a glyph; the default odd-even rule would leave holes there.
    pen.path.setFillRule(Qt::WindingFill);
    FT_Outline_Decompose(&outline, &kSteps, &pen);
    return pen.path;
}

// Loads unscaled and unhinted font units. With 2048 units to the em the scale is 1000 / 2048, so
// an advance of 1024 becomes 500.
std::optional<Glyph> load(FT_Face face, FT_UInt index, bool bold) {
    if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
        return std::nullopt;
    FT_Outline& outline = face->glyph->outline;
    if (bold) {
        const auto growth = static_cast<FT_Pos>(kBoldGrowth * face->units_per_EM);
        FT_Outline_Embolden(&outline, growth);
        // Emboldening grows the outline to the right and up, so half the growth is taken back to
        // keep it centred: 28 units of growth are moved by -14. The advance stays that of the
        // plain glyph.
        FT_Outline_Translate(&outline, -growth / 2, -growth / 2);
    }
    const double scale = Glyphs::kSize / face->units_per_EM;
    const QPainterPath path = toPath(outline, scale);
    return Glyph{path, path.controlPointRect(), face->glyph->metrics.horiAdvance * scale};
}

/// The Chinese fonts draw some tone-marked vowels blank and others as wide as a character.
bool isMarkedLetter(char32_t character) {
    return character >= 0xC0 && character < 0x370 && (QChar::isLetter(character) || QChar::isMark(character));
}

Glyph search(char32_t character, const TextFormat& format) {
    const Font wanted = isMarkedLetter(character) ? Font::Pinyin : format.font;
    for (const Font font : {wanted, Font::Device, Font::Character, Font::Pinyin}) {
        const FT_Face face = library().face(font);
        const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
        const auto glyph = index ? load(face, index, format.bold) : std::nullopt;
        // A blank shape counts as missing and the next font is tried, except for spaces, which are
        // blank by nature.
        if (glyph && (!glyph->path.isEmpty() || QChar::isSpace(character)))
            return *glyph;
    }
    // Glyph 0 is the font's sign for a missing character; if even that cannot be loaded, the
    // result is empty and has no advance.
    return load(library().face(Font::Device), 0, false).value_or(Glyph{});
}

} // namespace

Glyph Glyphs::find(char32_t character, const TextFormat& format) {
    // Must come before the test for control characters, which would give a tab no width.
    if (character == '\t')
        character = ' ';
    if (const auto kind = QChar::category(character);
        kind == QChar::Other_Control || kind == QChar::Other_Format)
        return {};

    auto& cache = library().cache;
    // Bit 0 is bold, bits 1 and 2 are the font and the rest is the character: a bold "A" (65) in
    // the second font gives 520 + 2 + 1 = 523. Size and colour are left out because they do not
    // change the shape.
    const quint32 key = character << 3 | static_cast<quint32>(format.font) << 1 | format.bold;
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    // A full cache is emptied at once. Glyphs are handed out by value, so those already returned
    // are unaffected.
    if (cache.size() >= kMostCachedGlyphs)
        cache.clear();
    return cache[key] = search(character, format);
}

QPainterPath Glyphs::outline(const QString& text, const TextFormat& format) {
    const double scale = format.size / kSize;
    QPainterPath line;
    line.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const char32_t character : text.toUcs4()) {
        const Glyph glyph = find(character, format);
        line.addPath(QTransform(scale, 0, 0, scale, x, 0).map(glyph.path));
        x += glyph.advance * scale + format.letterSpacing;
    }
    return line.translated(-(x - format.letterSpacing) * shareBefore(format.align), 0);
}
