/*
 * Turns a text into coloured letters and breaks these into lines for a given room. `Build` parses
 * once, then wraps, shrinks the font and wraps again while the text does not fit, and at last
 * drops the lines that are too many. Lines are index ranges into the one list of letters, so
 * changes to that list must leave the ranges of earlier lines intact.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr uint32_t kPlain = 0xffffffff;
constexpr std::string_view kEndColor = "[-]";
constexpr float kShrinkStep = 0.95f;
/// Lets a text fit the box that was sized from it.
constexpr float kSlack = 0.01f;

bool TakeEndTag(std::string_view& text) {
    if (!text.starts_with(kEndColor)) return false;
    text.remove_prefix(kEndColor.size());
    return true;
}

// Removes the tag from the text only when it is complete; otherwise the text is left untouched and
// the bracket is read as a letter.
std::optional<uint32_t> TakeColorTag(std::string_view& text) {
    if (!text.starts_with('[')) return std::nullopt;
    for (size_t digits : {6u, 8u}) {
        if (text.size() < digits + 2 || text[digits + 1] != ']') continue;
        uint32_t value = 0;
        const char* last = text.data() + 1 + digits;
        if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) continue;
        text.remove_prefix(digits + 2);
        // Six digits get full opacity: "[ff0000]" becomes 0xff0000ff.
        return digits == 6 ? value << 8 | 0xff : value;
    }
    return std::nullopt;
}

bool IsBlank(Glyph glyph) {
    return glyph == U' ' || glyph == U'\t' || glyph == U'\u3000';
}

/// Chinese, Japanese and emoji may break anywhere. Korean breaks at blanks, as Latin does.
bool StandsAlone(Glyph glyph) {
    return (glyph >= 0x2e80 && glyph <= 0x30ff) || (glyph >= 0x3400 && glyph <= 0x9fff) ||
           (glyph >= 0xf900 && glyph <= 0xfaff) || (glyph >= 0xff00 && glyph <= 0xffef) || glyph >= 0x1f000;
}

bool MayBreakBetween(Glyph before, Glyph after) {
    static constexpr std::u32string_view kOpening = U"([「『（【", kClosing = U".,!?:;)]%、。，！？：；」』）】ー…";
    if (IsBlank(before)) return true;
    // A line neither ends with an opening bracket nor starts with a closing mark, unless a blank
    // stands between the two.
    if (kOpening.find(before) != kOpening.npos || kClosing.find(after) != kClosing.npos) return false;
    return StandsAlone(before) || StandsAlone(after);
}

}  // namespace

bool TextFormat::operator==(const TextFormat& other) const {
    auto tied = [](const TextFormat& f) {
        // A setting that is not listed here does not count as a difference.
        return std::tie(f.font.size, f.font.bold, f.room, f.maxLines, f.spacing, f.markup, f.smallestSize, f.ellipsis);
    };
    return tied(*this) == tied(other);
}

std::string TextLayout::StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeEndTag(text) || TakeColorTag(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string_view TextLayout::Prefix(std::string_view text, size_t letters, bool markup) {
    std::string_view rest = text;
    for (size_t count = 0; !rest.empty();) {
        if (markup && (TakeEndTag(rest) || TakeColorTag(rest))) continue;
        // Tested only when another letter follows, so tags right after the last letter are kept:
        // one letter of "a[-]b" gives "a[-]".
        if (count++ == letters) break;
        Font::Next(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

void TextLayout::Build(std::string_view text, const TextFormat& format) {
    mFont = format.font;
    mSpacing = format.spacing;
    Parse(text, format.markup);

    bool wordsWhole = Wrap(format.room.x);
    while (format.smallestSize > 0 && mFont.size > format.smallestSize && (!wordsWhole || IsTooTall(format))) {
        // Rounding down makes the steps whole, as in 20, 19, 18, 17, and the lower limit ends the
        // loop. Letters keep their advance at size 1, so wrapping again needs no new parse.
        mFont.size = std::max(format.smallestSize, std::floor(mFont.size * kShrinkStep));
        wordsWhole = Wrap(format.room.x);
    }

    const size_t fitting = LinesThatFit(format);
    mCut = mLines.size() > fitting;
    if (!mCut) return;
    mLines.resize(fitting);
    if (format.ellipsis) EndWithEllipsis(format.room.x);
}

glm::vec2 TextLayout::Size() const {
    if (mLines.empty()) return {0, 0};
    return {std::ranges::max(mLines, {}, &Line::width).width,
            static_cast<float>(mLines.size()) * LineStep() - mSpacing.y};
}

void TextLayout::Parse(std::string_view text, bool markup) {
    mLetters.clear();
    std::vector<uint32_t> colors;
    while (!text.empty()) {
        if (markup && TakeEndTag(text)) {
            // Colours nest: an end tag returns to the colour before it. One without a start is
            // swallowed.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = markup ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
        } else {
            const Glyph glyph = Font::Next(text);
            mLetters.push_back({glyph, colors.empty() ? kPlain : colors.back(), Font::Advance(glyph, {1, mFont.bold})});
        }
    }
}

// Walks the letters and, when one does not fit, goes back to the last place where a break is
// allowed and measures from there again. The first letter of a line is taken however wide it is,
// or the loop would not advance.
bool TextLayout::Wrap(float width) {
    mLines.clear();
    bool wordsWhole = true;
    size_t begin = 0, lastBreak = 0;
    float pen = 0;
    for (size_t i = 0; i < mLetters.size();) {
        const Letter& letter = mLetters[i];
        const bool blank = IsBlank(letter.glyph);
        if (i > begin && !blank && MayBreakBetween(mLetters[i - 1].glyph, letter.glyph)) lastBreak = i;
        // Blanks may run past the edge, as `AddLine` trims them. The spacing after the last letter
        // does not count: three letters of 10 with spacing 2 fit a width of 34.
        const bool overflows = i > begin && !blank && pen + Step(letter) - mSpacing.x > width + kSlack;
        if (letter.glyph == U'\n') {
            AddLine(begin, i++);
        } else if (overflows) {
            // A break at or before `begin` belongs to an earlier line; then the word itself is
            // split here.
            if (lastBreak > begin)
                i = lastBreak;
            else
                wordsWhole = false;
            AddLine(begin, i);
        } else {
            pen += Step(mLetters[i++]);
            continue;
        }
        begin = i;
        pen = 0;
    }
    // A text that ends in a line break gets no empty line after it.
    if (begin < mLetters.size()) AddLine(begin, mLetters.size());
    return wordsWhole;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && IsBlank(mLetters[end - 1].glyph)) --end;
    Line line{begin, end, end > begin ? -mSpacing.x : 0};
    for (const Letter& letter : Letters(line)) line.width += Step(letter);
    mLines.push_back(line);
}

size_t TextLayout::LinesThatFit(const TextFormat& format) const {
    // The leading above the first line and below the last may stick out.
    const float further = (format.room.y - mFont.size + kSlack) / std::max(LineStep(), 1.f);
    // The first line needs the font size, further ones a line step: a room of 50 with size 20 and
    // step 25 holds two. Clamping before the cast keeps an unlimited room within range.
    const auto fitting = 1 + static_cast<size_t>(std::clamp(further, 0.f, static_cast<float>(mLines.size())));
    return format.maxLines > 0 ? std::min(fitting, static_cast<size_t>(format.maxLines)) : fitting;
}

bool TextLayout::IsTooTall(const TextFormat& format) const {
    // `LinesThatFit` gives at least 1, so a single line that is too tall needs its own test.
    return mFont.size > format.room.y + kSlack || mLines.size() > LinesThatFit(format);
}

void TextLayout::EndWithEllipsis(float width) {
    const Line last = mLines.back();
    Letter dots{U'…', kPlain, Font::Advance(U'…', {1, mFont.bold})};
    size_t end = last.begin;
    // Letters beyond the dropped lines are still in the list, so the last line is filled anew,
    // past its old break if there is room beside the dots.
    for (float pen = Step(dots); end < mLetters.size() && mLetters[end].glyph != U'\n'; ++end) {
        pen += Step(mLetters[end]);
        if (pen - mSpacing.x > width + kSlack) break;
    }
    while (end > last.begin && IsBlank(mLetters[end - 1].glyph)) --end;
    // The dots take the colour of the letter before them.
    if (end > 0) dots.color = mLetters[end - 1].color;
    mLetters.resize(end);
    mLetters.push_back(dots);
    mLines.pop_back();
    AddLine(last.begin, mLetters.size());
}
