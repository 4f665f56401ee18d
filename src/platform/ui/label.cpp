/*
 * Lays text out in a box and draws it as glyphs. `WantedFormat` turns the label's fields into a
 * format, and `Layout` keeps the last `TextLayout` until the text or that format differs.
 * `PrintedRect` places the printed block within the box, and letters and caret both start from it,
 * so they stay aligned. `Draw` goes from back to front: shadow, outline, letters, caret.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/render/quad_batch.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kCaretWidth = 3;
/// No letter is narrower than this share of its size, but for the marks that join the letter before.
constexpr float kNarrowestLetter = 0.15f;
/// In UI units: wider than the widest screen.
constexpr float kWidestLine = 4096;

// Red is in the highest byte: 0xff8000ff gives 255, 128, 0 and 255.
Color Unpack(uint32_t rgba) {
    auto byte = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace

void Label::SetText(std::string_view value) {
    const size_t most = MostLetters();
    // No text has more letters than bytes.
    text = value.size() <= most ? value : TextLayout::Prefix(value, most, markup);
}

// An upper bound on the letters that could ever show, by which `SetText` cuts long texts before
// they are laid out.
size_t Label::MostLetters() const {
    const TextFormat format = WantedFormat();
    const FontStyle smallest{format.smallestSize > 0 ? format.smallestSize : format.font.size, format.font.bold};
    // Negative spacing narrows a letter's step and has to count; positive spacing is left out,
    // which errs towards more letters.
    const float narrowest = smallest.size * kNarrowestLetter + std::min(format.spacing.x, 0.f);
    // Without a limit on lines or width there is no bound to work out. The last test also keeps
    // the division below from a zero or negative width.
    if (maxLines <= 0 || std::isinf(format.room.x) || narrowest <= 0) return kMostLetters;
    // The box may widen after the text is set (a tab that unfolds), so a line is bounded by the widest screen.
    const double perLine = std::floor(kWidestLine / narrowest) + 2;
    return static_cast<size_t>(std::min(perLine * maxLines, static_cast<double>(kMostLetters)));
}

std::string Label::PlainText() const {
    return markup ? TextLayout::StripMarkup(text) : text;
}

TextFormat Label::WantedFormat() const {
    TextFormat format{.font = {fontSize, bold}, .maxLines = maxLines, .spacing = spacing, .markup = markup};
    if (overflow == Overflow::ResizeFreely) return format;
    if (size.x > 0) format.room.x = size.x;
    if (size.y > 0 && overflow != Overflow::ResizeHeight) format.room.y = size.y;
    if (overflow == Overflow::Shrink) format.smallestSize = fontSize * kSmallestScale;
    format.ellipsis = overflow != Overflow::Clamp;
    return format;
}

const TextLayout& Label::Layout() const {
    const TextFormat format = WantedFormat();
    // The fields can be set directly, with nothing to mark the layout as stale, so text and format
    // are compared at each call.
    if (text != mLaidOutText || format != mLaidOutFormat) {
        mLaidOutText = text;
        mLaidOutFormat = format;
        mLayout.Build(text, format);
    }
    return mLayout;
}

Vector2 Label::Size() const {
    const Vector2 room = WantedFormat().room;
    // A side without a limit is as long as the printed text.
    return {std::isinf(room.x) ? PrintedSize().x : room.x, std::isinf(room.y) ? PrintedSize().y : room.y};
}

float Label::AlignFraction() const {
    if (align == TextAlign::Auto) return SideFraction(pivot).x;
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

Rect Label::PrintedRect() const {
    const Rect box = LocalRect();
    const Vector2 printed = PrintedSize();
    // The free space is shared out by the fractions: a box 200 wide with 120 printed and a
    // fraction of 0.5 starts the text 40 from the left.
    return RectAt(LowCorner(box) + (SizeOf(box) - printed) * Vector2(AlignFraction(), SideFraction(pivot).y), printed);
}

void Label::Draw(QuadBatch& batch, Paint paint) {
    auto backdrop = [&paint](Color tint) {
        Paint plain = paint;
        // Multiplied by the label's own alpha, so that shadow and outline fade along with the
        // letters.
        plain.color = tint.WithAlpha(tint.a * paint.color.a);
        return plain;
    };
    // The shadow is grown by the outline's width, to match the outlined shape that casts it.
    if (shadow != Vector2(0)) DrawLetters(batch, backdrop(shadowColor), shadow, outline, true);
    if (outline > 0) DrawLetters(batch, backdrop(outlineColor), {0, 0}, outline, true);
    DrawLetters(batch, paint, {0, 0}, 0, false);
    if (caret >= 0) DrawCaret(batch, paint);
}

void Label::DrawLetters(QuadBatch& batch, const Paint& paint, Vector2 offset, float grown, bool backdrop) const {
    const Rect printed = PrintedRect();
    const FontStyle font = mLayout.UsedFont();
    Vector2 pen = offset + Vector2(0, HighCorner(printed).y - Font::Ascent(font));
    for (const TextLayout::Line& line : mLayout.Lines()) {
        // Lines are aligned within the printed block, not the box: in a block of 120, a centred
        // line of 80 starts 20 in.
        pen.x = offset.x + printed.x + (printed.width - line.width) * AlignFraction();
        for (const TextLayout::Letter& letter : mLayout.Letters(line)) {
            Paint own = paint;
            if (!backdrop) {
                own.color = own.color * Unpack(letter.color);
                // Built on the letter's own colour, so coloured markup keeps its tint under the
                // gradient.
                if (gradient != kWhite) own.bottomColor = own.color * gradient;
            }
            // Blanks and control codes draw nothing, and emoji get no shadow or outline. The pen
            // still moves past them below, or the backdrop would slip out of line with the
            // letters.
            const bool printable = letter.glyph > U' ' && !(backdrop && Font::IsEmoji(letter.glyph));
            if (printable) batch.DrawGlyph(letter.glyph, font, pen, own, grown);
            pen.x += mLayout.Step(letter);
        }
        pen.y -= mLayout.LineStep();
    }
}

void Label::DrawCaret(QuadBatch& batch, const Paint& paint) const {
    const Rect printed = PrintedRect();
    const float height = Font::LineHeight(mLayout.UsedFont());
    Vector2 at{printed.x, printed.y + (printed.height - height) * SideFraction(pivot).y};
    // An empty text has no lines, and the caret then stays at the left of the printed block.
    if (!mLayout.Lines().empty()) {
        // Blanks at the end of a line are not among its letters, but the caret moves past them.
        const auto letters = mLayout.Letters(mLayout.Lines().front());
        // A caret of 5 on a line of 3 letters passes those 3 and then two blanks.
        for (size_t i = 0; i < static_cast<size_t>(caret); ++i)
            at.x += i < letters.size() ? mLayout.Step(letters[i]) : Font::Advance(U' ', mLayout.UsedFont());
    }
    batch.Fill({at.x, at.y, kCaretWidth, height}, paint);
}
