#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/font.h"

/// The room that a text has, and what to do when it needs more.
struct TextFormat {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    FontStyle font;
    glm::vec2 room{kUnlimited};
    /// 0 is any number.
    int maxLines = 0;
    /// Added between letters and between lines.
    glm::vec2 spacing{0};
    bool markup = true;
    /// The font may shrink down to this size; 0 keeps it as it is.
    float smallestSize = 0;
    /// Ends a text that had to be cut with "…".
    bool ellipsis = false;

    bool operator==(const TextFormat& other) const;
};

/// A text broken into lines. "[rrggbb]" and "[rrggbbaa]" start a colour, "[-]" ends it; other brackets are text.
class TextLayout {
public:
    struct Letter {
        Glyph glyph;
        /// 0xrrggbbaa; white outside any markup.
        uint32_t color;
        /// At font size 1.
        float advance;
    };
    struct Line {
        size_t begin, end;
        float width;
    };

    static std::string StripMarkup(std::string_view text);
    /// The start of the text that holds at most that many letters, not counting markup. It ends between two letters.
    static std::string_view Prefix(std::string_view text, size_t letters, bool markup);

    void Build(std::string_view text, const TextFormat& format);

    std::span<const Line> Lines() const { return mLines; }
    std::span<const Letter> Letters(const Line& line) const {
        return std::span(mLetters).subspan(line.begin, line.end - line.begin);
    }
    /// After shrinking.
    FontStyle UsedFont() const { return mFont; }
    float Step(const Letter& letter) const { return letter.advance * mFont.size + mSpacing.x; }
    float LineStep() const { return Font::LineHeight(mFont) + mSpacing.y; }
    glm::vec2 Size() const;
    bool IsCut() const { return mCut; }

private:
    void Parse(std::string_view text, bool markup);
    /// False when a word had to be split.
    bool Wrap(float width);
    void AddLine(size_t begin, size_t end);
    size_t LinesThatFit(const TextFormat& format) const;
    bool IsTooTall(const TextFormat& format) const;
    void EndWithEllipsis(float width);

    std::vector<Letter> mLetters;
    std::vector<Line> mLines;
    FontStyle mFont;
    glm::vec2 mSpacing{0};
    bool mCut = false;
};
