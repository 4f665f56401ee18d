/*
 * Splits UTF-8 into glyphs, measures them in ems and draws them through SDL_ttf. A glyph is a code
 * point or, for an emoji made of several, a number that indexes a list of remembered sequences.
 * Each glyph is classified once, and that record decides both its width and how it is drawn. The
 * open fonts, the records and the sequences live in one shared object built on first use; nothing
 * locks it, so calls from several threads must not overlap.
 */
#include "platform/render/font.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/render/bitmap.h"

namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The index of a face within the .ttc files, which hold several.
constexpr int kKoreanFace = 1;
// Letters are measured at this size, so dividing by it gives ems.
constexpr int kUnitsPerEm = 1000;
// The emoji face is opened at this one size, and its pictures are scaled afterwards.
constexpr int kEmojiStrike = 109;

constexpr float kEmojiAdvance = 1.2f;
constexpr float kEmojiSize = 1.08f;
/// The middle of an emoji, above the baseline.
constexpr float kEmojiMiddle = 0.37f;
constexpr float kMissingAdvance = 0.7f;

constexpr Glyph kReplacement = 0xFFFD;
constexpr Glyph kJoiner = 0x200D;
constexpr Glyph kEmojiSelector = 0xFE0F;
constexpr Glyph kEllipsis = 0x2026;
constexpr Glyph kKeycap = 0x20E3;
// One past the last Unicode code point, so a sequence can never be mistaken for a character.
constexpr Glyph kFirstSequence = 0x110000;
/// Bounds what text from other players can make us remember.
constexpr size_t kMaxSequences = 4096;
constexpr size_t kMaxSequenceBytes = 40;

enum class GlyphKind { Invisible, Letter, Emoji, Missing };

struct GlyphInfo {
    GlyphKind kind = GlyphKind::Invisible;
    /// In ems: regular, then bold.
    float advance[2] = {};
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

FontPtr Open(const char* file, int size, int face) {
    // Close-on-exec, which the library's own opening is not: the file stays open for as long as the game runs, and a
    // program that the game starts, such as the browser, is to hold none of it.
    FILE* stream = std::fopen(file, "rbe");
    // Ownership passes along: the stream closes the file, and the font closes the stream, even
    // when opening it fails. Only a failed stream leaves the file to be closed here.
    SDL_RWops* read = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (stream && !read) std::fclose(stream);
    FontPtr font(read ? TTF_OpenFontIndexRW(read, 1, size, face) : nullptr);
    if (!font) EngineLog::Warning(Format("Missing font {0}", file));
    // Hinting would fit outlines to the pixel grid and keep widths from scaling evenly.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Faces {
    Faces() {
        TTF_Init();
        text[0] = Open(kRegularFile, kUnitsPerEm, kKoreanFace);
        text[1] = Open(kBoldFile, kUnitsPerEm, kKoreanFace);
        emoji = Open(kEmojiFile, kEmojiStrike, 0);
    }

    TTF_Font* Text(bool bold, int pixels) {
        TTF_Font* font = text[bold].get();
        // Setting a size makes SDL_ttf drop its cached glyphs, so it happens only when the size
        // differs from the last one.
        if (font && std::exchange(size[bold], pixels) != pixels) TTF_SetFontSize(font, pixels);
        return font;
    }

    FontPtr text[2];
    int size[2] = {kUnitsPerEm, kUnitsPerEm};
    FontPtr emoji;
    std::unordered_map<Glyph, GlyphInfo> glyphs;
    // Glyphs hold indices into this list, so entries must never be removed or reordered.
    std::vector<std::string> sequences;
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

bool Has(Glyph glyph, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(glyph), property) != 0;
}

Glyph TakeCodePoint(std::string_view& text) {
    if (text.empty()) return 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // No code point needs more than U8_MAX_LENGTH bytes. At least one byte is taken even from
    // malformed text, so loops over a text come to an end.
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
    int32_t taken = 0;
    UChar32 point = 0;
    U8_NEXT(bytes, taken, length, point);
    text.remove_prefix(static_cast<size_t>(taken));
    return point < 0 ? kReplacement : static_cast<Glyph>(point);
}

/// Takes what belongs to the emoji that begins with `first`: a flag's other half, modifiers, joined emoji.
void TakeRestOfEmoji(Glyph first, std::string_view& text) {
    bool halfFlag = Has(first, UCHAR_REGIONAL_INDICATOR);
    while (!text.empty()) {
        // Reads ahead on a copy, and `text` moves only once the code point is known to belong. A
        // joiner counts only with a pictograph after it, and both are then taken together.
        std::string_view rest = text;
        const Glyph next = TakeCodePoint(rest);
        const bool belongs = next == kEmojiSelector || next == kKeycap || Has(next, UCHAR_EMOJI_MODIFIER) ||
                             (halfFlag && Has(next, UCHAR_REGIONAL_INDICATOR)) ||
                             (next == kJoiner && Has(TakeCodePoint(rest), UCHAR_EXTENDED_PICTOGRAPHIC));
        if (!belongs) return;
        // A flag has two halves. Without this, two flags in a row would merge into one glyph.
        halfFlag = false;
        text = rest;
    }
}

std::string EmojiText(Glyph glyph) {
    if (glyph >= kFirstSequence) return TheFaces().sequences[glyph - kFirstSequence];
    uint8_t bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, glyph);
    return {bytes, bytes + length};
}

GlyphKind Classify(Glyph glyph) {
    Faces& faces = TheFaces();
    if (glyph >= kFirstSequence) {
        // A number beyond the list counts as missing, so `EmojiText` is not asked for a sequence
        // that does not exist.
        return glyph - kFirstSequence < faces.sequences.size() ? GlyphKind::Emoji : GlyphKind::Missing;
    }
    // Tested before the fonts, or characters that are meant to be unseen could end up as empty
    // boxes.
    if (u_iscntrl(static_cast<UChar32>(glyph)) || Has(glyph, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
        return GlyphKind::Invisible;
    }
    const auto provides = [&](const FontPtr& font) { return font && TTF_GlyphIsProvided32(font.get(), glyph); };
    // Order matters: characters shown as emoji by default prefer the emoji font, while other
    // symbols stay letters if possible. A letter must be in both weights, so later code can use
    // either without checking.
    if (Has(glyph, UCHAR_EMOJI_PRESENTATION) && provides(faces.emoji)) return GlyphKind::Emoji;
    if (provides(faces.text[0]) && provides(faces.text[1])) return GlyphKind::Letter;
    return provides(faces.emoji) ? GlyphKind::Emoji : GlyphKind::Missing;
}

const GlyphInfo& Describe(Glyph glyph) {
    Faces& faces = TheFaces();
    // The entry is made before it is filled, so a missing glyph is reported once only.
    const auto [entry, isNew] = faces.glyphs.try_emplace(glyph);
    GlyphInfo& info = entry->second;
    if (!isNew) return info;
    info.kind = Classify(glyph);
    if (info.kind == GlyphKind::Missing)
        EngineLog::Warning(Format("Missing glyph U+{0:X4}", static_cast<uint32_t>(glyph)));
    for (const bool bold : {false, true}) {
        if (info.kind == GlyphKind::Emoji) info.advance[bold] = kEmojiAdvance;
        if (info.kind == GlyphKind::Missing) info.advance[bold] = kMissingAdvance;
        if (info.kind != GlyphKind::Letter) continue;
        int units = 0;
        // An advance of 600 units is stored as 0.6 em, which gives 19.2 at size 32.
        TTF_GlyphMetrics32(faces.Text(bold, kUnitsPerEm), glyph, nullptr, nullptr, nullptr, nullptr, &units);
        info.advance[bold] = static_cast<float>(units) / kUnitsPerEm;
    }
    return info;
}

Bitmap DrawLetter(Glyph glyph, FontStyle style, int& left, int& top) {
    TTF_Font* font = TheFaces().Text(style.bold, static_cast<int>(style.size));
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, glyph, &minX, nullptr, nullptr, &maxY, nullptr);
    glm::ivec2 corner;
    Bitmap bitmap = Bitmap::Take(TTF_RenderGlyph32_Blended(font, glyph, {255, 255, 255, 255})).Trimmed(corner);
    // The rendered image starts at the pen, or left of it when the glyph reaches back; the trimmed
    // columns are added to that.
    left = corner.x + std::min(minX, 0);
    // The image's top row lies at the ascent, or higher for a taller glyph. With an ascent of 30
    // and 10 clear rows trimmed, the top is 20 above the baseline.
    top = std::max(TTF_FontAscent(font), maxY) - corner.y;
    // The typeface sets these dots at half height, which looks wrong after Latin letters.
    if (glyph == kEllipsis) top = bitmap.Size().y;
    return bitmap;
}

Bitmap DrawEmoji(Glyph glyph, float size, int& left, int& top) {
    // At size 100 the picture is 108 wide within an advance of 120, so it begins 6 from the pen,
    // and its top lies 37 + 54 = 91 above the baseline.
    const int side = std::max(1, static_cast<int>(std::lround(size * kEmojiSize)));
    left = static_cast<int>(std::lround((size * kEmojiAdvance - side) / 2));
    top = static_cast<int>(std::lround(size * kEmojiMiddle + side / 2.f));
    return Font::RasterizeEmoji(EmojiText(glyph)).Resized({side, side});
}

Bitmap DrawEmptyBox(float size, int& left, int& top) {
    // At least 3 pixels each way, so that even a tiny box has a hole. At size 32 it is 16 by 24
    // with lines of 2.
    Bitmap box(glm::max(glm::ivec2(size * glm::vec2(0.5f, 0.75f)), 3), Bitmap::Pixel(255));
    const int line = std::max(1, static_cast<int>(size / 16));
    for (int y = line; y < box.Size().y - line; ++y) {
        for (int x = line; x < box.Size().x - line; ++x) box.At(x, y) = Bitmap::Pixel(0);
    }
    left = static_cast<int>(size / 10);
    top = box.Size().y;
    return box;
}

}  // namespace

Glyph Font::Next(std::string_view& text) {
    const std::string_view start = text;
    const Glyph first = TakeCodePoint(text);
    // The quick way out for plain text: an ASCII byte cannot continue an emoji. Digits do have the
    // emoji property, which lets keycaps through.
    if (text.empty() || static_cast<uint8_t>(text[0]) < 0x80 || !Has(first, UCHAR_EMOJI)) return first;
    const size_t afterFirst = text.size();
    TakeRestOfEmoji(first, text);
    const std::string_view sequence = start.substr(0, start.size() - text.size());
    // A lone emoji keeps its code point. An overlong sequence shows as its first emoji, though all
    // of it has been taken off the text.
    if (text.size() == afterFirst || sequence.size() > kMaxSequenceBytes) return first;

    auto& known = TheFaces().sequences;
    // The same sequence finds the same place and so gives the same glyph; the third one remembered
    // is 0x110002.
    const auto index = static_cast<size_t>(std::ranges::find(known, sequence) - known.begin());
    // Reached only when the list is full and the sequence is not in it.
    if (index == kMaxSequences) return first;
    if (index == known.size()) known.emplace_back(sequence);
    return kFirstSequence + static_cast<Glyph>(index);
}

bool Font::IsEmoji(Glyph glyph) {
    return Describe(glyph).kind == GlyphKind::Emoji;
}

float Font::Advance(Glyph glyph, FontStyle style) {
    return Describe(glyph).advance[style.bold] * style.size;
}

float Font::Measure(std::string_view text, FontStyle style) {
    float width = 0;
    while (!text.empty()) width += Advance(Next(text), style);
    return width;
}

Bitmap Font::Rasterize(Glyph glyph, FontStyle style, float outline, int& left, int& top) {
    left = top = 0;
    const GlyphKind kind = Describe(glyph).kind;
    if (kind == GlyphKind::Invisible) return {};
    // Emoji have no outline, so asking for one gives an empty bitmap.
    if (kind == GlyphKind::Emoji) return outline > 0 ? Bitmap() : DrawEmoji(glyph, style.size, left, top);
    Bitmap shape =
        kind == GlyphKind::Letter ? DrawLetter(glyph, style, left, top) : DrawEmptyBox(style.size, left, top);
    if (outline <= 0 || shape.IsEmpty()) return shape;
    // Must equal the margin that `Grown` adds, so that the outline lies centred behind the plain
    // glyph.
    const int margin = static_cast<int>(std::ceil(outline));
    left -= margin;
    top += margin;
    return shape.Grown(outline);
}

Bitmap Font::RasterizeEmoji(std::string_view emoji) {
    if (!HasEmoji(emoji)) return {};
    TTF_Font* font = TheFaces().emoji.get();
    // Colour glyphs come with alpha already multiplied in, so `Take` must not do it again.
    const Bitmap cell =
        Bitmap::Take(TTF_RenderUTF8_Blended(font, std::string(emoji).c_str(), {255, 255, 255, 255}), true);
    if (cell.IsEmpty()) return {};
    // The font's cells are a little wider than high; the picture is the square in the middle of the first.
    constexpr int kCellWidth = 136, kSide = 128;
    Bitmap square({kSide, kSide});
    const int margin = (kCellWidth - kSide) / 2;
    for (int y = 0; y < std::min(kSide, cell.Size().y); ++y) {
        // Skips the 4 columns left of the square. A sequence that the font cannot join is drawn as
        // several cells, of which only the first is kept; a smaller image leaves the rest clear.
        for (int x = 0; x < std::min(kSide, cell.Size().x - margin); ++x) square.At(x, y) = cell.At(x + margin, y);
    }
    return square;
}

bool Font::HasEmoji(std::string_view emoji) {
    TTF_Font* font = TheFaces().emoji.get();
    // Only the first code point is tested, so this does not promise that a whole sequence has a
    // picture of its own.
    return font && !emoji.empty() && TTF_GlyphIsProvided32(font, TakeCodePoint(emoji));
}
