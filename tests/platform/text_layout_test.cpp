/*
 * Checks how TextLayout breaks, colours, shrinks and cuts text. Room is given as the measured
 * width of a sample string, so the expected lines hold without pixel numbers. Malformed markup and
 * broken UTF-8 are fed in as well, and must come out as text or at least not stop the layout.
 */
#include "platform/ui/text_layout.h"

#include <gmock/gmock.h>

#include "platform/core/text.h"

using testing::ElementsAre;

namespace {

float Width(std::string_view text) {
    return Font::Measure(text, {});
}

std::vector<std::string> LinesOf(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    layout.Build(text, format);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
        std::u32string letters;
        for (const auto& letter : layout.Letters(line)) letters += letter.glyph;
        lines.push_back(ToUtf8(letters));
    }
    return lines;
}

// One unit of slack keeps rounding from pushing the sample itself onto a second line.
TextFormat AsWideAs(std::string_view text) {
    TextFormat format;
    format.room.x = Width(text) + 1;
    return format;
}

TEST(TextLayout, WrapsEachScriptWhereItsReadersExpect) {
    EXPECT_THAT(LinesOf("deal two damage", AsWideAs("deal two da")), ElementsAre("deal two", "damage"));
    EXPECT_THAT(LinesOf("카드를 뽑습니다", AsWideAs("카드를 뽑습")), ElementsAre("카드를", "뽑습니다"));
    // Chinese may break between letters, but a line must not start with the full stop, so 牌 moves
    // down with it although it would fit.
    EXPECT_THAT(LinesOf("抽一张牌。然后", AsWideAs("抽一张牌")), ElementsAre("抽一张", "牌。然后"));
    // A word with no place to break is split between letters.
    EXPECT_THAT(LinesOf("mmmmm", AsWideAs("mm")), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(LinesOf("a\n\nb", {}), ElementsAre("a", "", "b"));
}

TEST(TextLayout, ColoursNestAndBrokenMarkupIsText) {
    TextLayout layout;
    layout.Build("a[ff0000]b[00FF0080]c[-]d[-][-]e[0000ff]f", {});
    std::vector<uint32_t> colors;
    for (const auto& letter : layout.Letters(layout.Lines()[0])) colors.push_back(letter.color);
    // Colours are RGBA, and six digits get full alpha. A [-] returns to the colour before; the
    // third one finds nothing left to close and is ignored.
    EXPECT_THAT(colors, ElementsAre(0xffffffff, 0xff0000ff, 0x00ff0080, 0xff0000ff, 0xffffffff, 0x0000ffff));

    for (const char* text : {"[", "[-", "[ff00]", "[gggggg]", "[ff0000", "[Event] [1/3]", "[-12345]"})
        EXPECT_EQ(TextLayout::StripMarkup(text), text);
}

TEST(TextLayout, ShrinksBeforeItCuts) {
    TextFormat format = AsWideAs("Champ");
    format.room.y = 40;
    format.smallestSize = 16;
    format.ellipsis = true;
    TextLayout layout;
    layout.Build("Champion", format);
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_FALSE(layout.IsCut());
    EXPECT_LT(layout.UsedFont().size, 32);
    EXPECT_LE(layout.Size().x, format.room.x);

    // Too long even at size 16, so this one is cut, and its width is measured at that size with
    // the ellipsis included.
    const auto lines = LinesOf("A name that is far too long for any size of the font", format);
    EXPECT_TRUE(lines.back().ends_with("…"));
    EXPECT_LE(Font::Measure(lines.back(), {16}), format.room.x);
}

TEST(TextLayout, SurvivesBrokenTextInNoRoom) {
    for (const char* text : {"", "\n", " ", "\xff\xfe[", "\xe2\x82", "[ff0000]", "a \xf0\x9f b[-"}) {
        for (float room : {-5.f, 0.f, 1.f, 50.f}) {
            TextLayout layout;
            // Negative and zero room are legal input: Build has to return, with one line at most.
            layout.Build(text, {.font = {}, .room = {room, room}, .maxLines = 1, .smallestSize = 8, .ellipsis = true});
            EXPECT_LE(layout.Lines().size(), 1u);
        }
    }
}

TEST(TextLayout, APrefixEndsBetweenLettersAndPassesOverMarkup) {
    // Tags do not count as letters, and a closing tag straight after the last letter is kept, so
    // two letters of the fourth case end in [-]. Without markup the bracket is the second letter.
    // An emoji with its skin tone counts as one.
    const struct {
        std::string_view text;
        size_t letters;
        bool markup;
        std::string_view prefix;
    } cases[] = {
        {"Thistle", 4, true, "This"},         {"Sable", 9, true, "Sable"},
        {"카드를 뽑습니다", 2, true, "카드"}, {"a[ff0000]b[-]c", 2, true, "a[ff0000]b[-]"},
        {"a[ff0000]b[-]c", 2, false, "a["},   {"👍🏽x", 1, true, "👍🏽"},
        {"\xe2\x82", 5, true, "\xe2\x82"},    {"abc", 0, true, ""},
    };
    for (const auto& [text, letters, markup, prefix] : cases)
        EXPECT_EQ(TextLayout::Prefix(text, letters, markup), prefix) << text << ' ' << letters;
}

}  // namespace
