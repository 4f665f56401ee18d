// Measuring and rasterising glyphs.
#pragma once

#include <string_view>

class Bitmap;

/// A code point or, above the Unicode range, an emoji that is made of several.
using Glyph = char32_t;

struct FontStyle {
    /// The height of the em square, in the units that the text is laid out in.
    float size = 32;
    bool bold = false;
};

/// The one typeface, for every script and for emoji. Measures scale exactly with the size and need no window.
class Font {
public:
    /// Takes the first glyph off a text that is not empty. Bytes that are not UTF-8 give U+FFFD.
    static Glyph Next(std::string_view& text);
    /// An emoji keeps its own colours and takes only the alpha of the text.
    static bool IsEmoji(Glyph glyph);

    /// 0 for control characters and other invisible ones.
    static float Advance(Glyph glyph, FontStyle style);
    /// The width of one line of plain text.
    static float Measure(std::string_view text, FontStyle style);
    /// From the top of a line down to its baseline.
    static float Ascent(FontStyle style) { return style.size * 0.98f; }
    static float LineHeight(FontStyle style) { return style.size * 1.22f; }

    /// The glyph at `style.size` pixels, grown by `outline` pixels. `left` and `top` place it from the pen, y up.
    static Bitmap Rasterize(Glyph glyph, FontStyle style, float outline, int& left, int& top);
    /// An emoji at the size that the font holds it in; empty when the font has none.
    static Bitmap RasterizeEmoji(std::string_view emoji);
    static bool HasEmoji(std::string_view emoji);
};
