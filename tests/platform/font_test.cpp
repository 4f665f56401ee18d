/*
 * Checks how Font splits UTF-8 text into glyphs, measures them and draws them, with the log
 * showing which glyphs were missing.
 */
#include "platform/render/font.h"

#include <gtest/gtest.h>

#include "platform/render/bitmap.h"
#include "tests/support/log_capture.h"

namespace {

// Ends because Font::Next takes what it reads off the front of the text.
std::vector<Glyph> Glyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    while (!text.empty()) glyphs.push_back(Font::Next(text));
    return glyphs;
}

TEST(Font, HasEveryScriptAndReportsWhatItLacksOnce) {
    LogCapture log;
    for (const Glyph glyph : Glyphs("AéЖя한글中文かな🐉")) {
        int left = 0, top = 0;
        EXPECT_FALSE(Font::Rasterize(glyph, {32}, 0, left, top).IsEmpty());
        EXPECT_GT(top, 10);
        EXPECT_LE(top, 32);
    }
    EXPECT_EQ(log.Count("Missing glyph"), 0);
    EXPECT_GT(Font::Measure("\U00013000\U00013000", {32}), 0);
    // The character appears twice but is reported once, and still has a width.
    EXPECT_EQ(log.Count("Missing glyph U+13000"), 1);
}

TEST(Font, MeasuresScaleWithTheSizeWhateverWasRasterised) {
    int left = 0, top = 0;
    // Drawing at size 11 first would show up below if a size left behind affected measuring.
    Font::Rasterize('x', {11}, 0, left, top);
    // Two full-width characters of 40 each make 80.
    EXPECT_FLOAT_EQ(Font::Measure("中文", {40}), 80);
    EXPECT_FLOAT_EQ(Font::Measure("Vellomar", {60}), 3 * Font::Measure("Vellomar", {20}));
    EXPECT_GT(Font::Measure("Vellomar", {20, true}), Font::Measure("Vellomar", {20}));
    EXPECT_EQ(Font::Measure("\n\u200B", {20}), 0);
}

TEST(Font, KeepsAnEmojiSequenceTogether) {
    for (const char* emoji : {"⚔️", "🧙‍♀️", "👍🏽", "🇰🇷", "1️⃣"}) {
        const std::vector<Glyph> glyphs = Glyphs(emoji);
        ASSERT_EQ(glyphs.size(), 1u) << emoji;
        EXPECT_TRUE(Font::IsEmoji(glyphs[0])) << emoji;
    }
    // Four regional letters pair up into two flags.
    EXPECT_EQ(Glyphs("🇰🇷🇯🇵").size(), 2u);
    EXPECT_FALSE(Font::IsEmoji(Glyphs("1개")[0]));
}

TEST(Font, ReplacesBrokenBytes) {
    // The literal is split because "b" would otherwise be read as part of the hex escape.
    EXPECT_EQ(Glyphs("a\xFF"
                     "b\xED\x95"),
              (std::vector<Glyph>{'a', 0xFFFD, 'b', 0xFFFD}));
    EXPECT_EQ(Glyphs("🧙\u200D").size(), 2u);
}

}  // namespace
