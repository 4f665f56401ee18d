#pragma once

#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

/// `Auto` follows the pivot.
NAMED_ENUM(TextAlign, Auto, Left, Center, Right);

/// What gives way when a text does not fit. `Shrink` ends with an ellipsis at half the font size.
NAMED_ENUM(Overflow, Shrink, Clamp, Ellipsis, ResizeFreely, ResizeHeight);

/// Shows a text with colour markup. A width or height of 0 follows the text. It is laid out only when asked or drawn.
class Label : public Widget {
public:
    const std::string& Text() const { return text; }
    /// Keeps only as many letters as it could ever show, so that a text of any length costs no more than that.
    void SetText(std::string_view value);
    /// For a label of so many lines in a box, what those lines hold at the smallest size across the widest screen;
    /// for any other, `kMostLetters`.
    size_t MostLetters() const;
    /// Without the markup.
    std::string PlainText() const;
    /// What the letters cover.
    Vector2 PrintedSize() const { return Layout().Size(); }
    Rect PrintedRect() const;
    const TextLayout& Layout() const;

    Vector2 Size() const override;
    void Draw(QuadBatch& batch, Paint paint) override;

    /// For a label whose box does not bound it: far more than a screen holds at a size that can be read.
    static constexpr size_t kMostLetters = 16384;

    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAlign align = TextAlign::Auto;
    Overflow overflow = Overflow::Shrink;
    /// 0 is any number.
    int maxLines = 0;
    /// Added between letters and between lines.
    Vector2 spacing{0};
    bool markup = true;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The offset of a drop shadow; zero is none.
    Vector2 shadow{0};
    Color shadowColor{0, 0, 0, 0.6f};
    /// The letter of the first line that a caret stands before; -1 is none.
    int caret = -1;
    /// Multiplies the colour towards the foot of each letter.
    Color gradient{1, 1, 1, 1};

    FIELDS(text, fontSize, bold, align, overflow, maxLines, spacing, markup, outline, outlineColor, shadow, shadowColor,
           gradient);

private:
    TextFormat WantedFormat() const;
    float AlignFraction() const;
    void DrawLetters(QuadBatch& batch, const Paint& paint, Vector2 offset, float grown, bool backdrop) const;
    void DrawCaret(QuadBatch& batch, const Paint& paint) const;

    mutable TextLayout mLayout;
    mutable std::string mLaidOutText;
    mutable TextFormat mLaidOutFormat;
};
