/*
 * Checks numbers that are drawn as rows of digit sprites. The tests read the picture itself, by
 * sorting the shown sprites by position and turning their names into characters, and compare it
 * with the text that the number reports. Further tests cover alignment, counting towards a value,
 * overflow, and the list of screen items, in which a number should appear once as a whole and not
 * digit by digit.
 */
#include "frame/widgets/dynamic_img_fraction.h"
#include "frame/widgets/sprite_number.h"
#include "platform/core/text.h"
#include "platform/ui/screen_items.h"
#include "platform/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace {

using ImageNumbers = EngineTest;

/// What a player reads: the shown sprites from left to right.
std::string Read(const Ref<Component>& aNumber) {
    // The map sorts by the left edge, so the order of the children does not matter. Inactive
    // sprites are not collected, which keeps spare digits out of the result.
    std::map<float, std::string> sprites;
    for (const auto& sprite : aNumber->Object()->GetComponentsInChildren<Sprite>())
        sprites[sprite->RectIn(*aNumber->Object()).x] += sprite->SpriteName();
    std::string text;
    for (const auto& [x, name] : sprites) text += name;
    for (const auto& [name, mark] :
         {std::pair{"Number_", ""}, {"Comma", ","}, {"Minus", "-"}, {"QMark", "?"}, {"Slash", "/"}})
        text = ReplaceAll(text, name, mark);
    return text;
}

Rect BoundsOf(const Ref<Component>& aNumber) {
    // Measures in the number's own space, so 0 is its anchor point. Something has to be shown, as
    // the optional result is dereferenced unchecked.
    return *Widget::BoundsOf(*aNumber->Object(), *aNumber->Object());
}

TEST_F(ImageNumbers, ShowSignAndSeparatorsFromTheirLeftEdge) {
    const auto number = Build(R"(<digits count="10" align="left"/>)")->GetComponent<uDynamicImgNum>();
    // The count of 10 covers digits only: the smallest int has ten of them and still gets its sign
    // and three commas. The single 7 comes last to show that the sprites of the longer number are
    // hidden again.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {1234, "1,234"}, {-999, "-999"}, {INT32_MIN, "-2,147,483,648"}, {7, "7"}};
    for (const auto& [value, text] : cases) {
        number->SetDImgNumValue(value);
        EXPECT_EQ(Read(number), text);
        EXPECT_EQ(number->ShownText(), text);
        EXPECT_FLOAT_EQ(BoundsOf(number).x, 0) << text;
        EXPECT_FLOAT_EQ(BoundsOf(number).width, number->GetVisibleWidth()) << text;
    }
}

TEST_F(ImageNumbers, AnOverflowKeepsTheOldPicture) {
    const auto number = Build(R"(<digits count="4" active="false"/>)")->GetComponent<uDynamicImgNum>();
    // A value set while the object is inactive must show once it is activated.
    number->SetDImgNumValue(42);
    number->SetActive(true);
    // Four digits hold at most 9999. The larger value is logged and dropped, so picture and text
    // both stay at 42.
    number->SetDImgNumValue(12345);
    EXPECT_EQ(Read(number), "42");
    EXPECT_EQ(number->ShownText(), "42");
    EXPECT_TRUE(mLog.Has("!-- ImageNum Overflow : 12345 Max:9999"));
}

TEST_F(ImageNumbers, CountToTheirTargetUnlessAQuestionMarkStopsThem) {
    const auto number = Build("<digits/>")->GetComponent<uDynamicImgNum>();
    // The second argument makes the number count up from 0 for about one second, so it is near 50
    // halfway.
    number->SetDImgNumValue(100, true);
    EXPECT_EQ(Read(number), "0");
    StepSeconds(0.5);
    EXPECT_NEAR(*ParseInt(Read(number)), 50, 4);
    EXPECT_EQ(number->ShownText(), Read(number));
    StepSeconds(0.6);
    EXPECT_EQ(Read(number), "100");

    number->SetDImgNumValue(-500, true);
    StepSeconds(0.5);
    // The question mark ends the count towards -500; a count still running would overwrite it
    // within the following second. Setting a value later replaces the mark.
    number->SetQMark(true);
    StepSeconds(1);
    EXPECT_EQ(Read(number), "?");
    EXPECT_EQ(number->ShownText(), "?");
    number->SetDImgNumValue(0);
    EXPECT_EQ(Read(number), "0");
}

TEST_F(ImageNumbers, SayWhatTheyShowToWhoeverReadsTheScreen) {
    const auto plain = Build(R"(<digits count="9" comma="false" value="1234567"/>)")->GetComponent<uDynamicImgNum>();
    EXPECT_EQ(plain->ShownText(), Read(plain));
    EXPECT_EQ(plain->ShownText(), "1234567");

    ASSERT_TRUE(Scenes::LoadNow("widget_gallery"));
    StepSeconds(1.5);
    const auto purse = Scenes::FindComponents<uDynamicImgNum>();
    const auto items = ListScreenItems();
    for (const auto& number : purse) {
        // A number that cannot be described on screen is passed over, as it need not be in the
        // list.
        if (!DescribeOnScreen(*number->Object())) continue;
        const auto item = std::ranges::find(items, number->Object(), &ScreenItem::object);
        ASSERT_NE(item, items.end()) << number->Name();
        EXPECT_EQ(item->text, Read(number)) << number->Name();
    }
    const auto shown = std::ranges::find(items, "12,345", &ScreenItem::text);
    ASSERT_NE(shown, items.end());
    EXPECT_EQ(shown->object->Name(), "Purse");
}

TEST_F(ImageNumbers, DigitSpritesSetOneByOneReadAsOneTextWhereNothingElseReads) {
    ASSERT_TRUE(Scenes::LoadNow("widget_gallery"));
    const Ref<SceneObject> screen = Scenes::FindRoot("widget_gallery");
    // As a room number: each digit in a box of its own, the third left out, written from the right.
    Build(R"(<object name="Room" at="0 -420">
               <panel name="Place2" style="inset" size="104 128" at="120 0"><icon name="Digit" sprite="Number_0" size="72 92"/></panel>
               <panel name="Place1" style="inset" size="104 128" at="0 0"><icon name="Digit" sprite="Number_7" size="72 92"/></panel>
               <panel name="Place0" style="inset" size="104 128" at="-120 0"><icon name="Digit" sprite="Number_4" size="72 92"/></panel>
               <panel name="Place3" style="inset" size="104 128" at="240 0"><icon name="Digit" sprite="Number_9" active="false"/></panel>
             </object>)",
          screen);
    // Beside a caption, each digit is its own text, as nothing holds them without the caption.
    Build(R"(<object name="Line" at="0 -300">
               <label name="Caption" text="Room" at="-300 0"/>
               <icon name="Digit" sprite="Number_5" size="72 92"/>
             </object>)",
          screen);
    // This number comes from the gallery scene and has its digits below a Pivot, which the last
    // check relies on.
    const auto hit = Scenes::FindComponents<uSpriteNumber>().front();
    StepSeconds(0.2);

    // Texts with the same path are joined with a bar after each, so an item listed twice would
    // read 470|470| and fail.
    std::map<std::string, std::string> read;
    for (const ScreenItem& item : ListScreenItems()) read[item.object->Path()] += item.text + "|";
    // The XML lists the digits as 0, 7, 4, but their places at 120, 0 and -120 put them in the
    // order 4, 7, 0. The inactive 9 is left out.
    EXPECT_EQ(read["widget_gallery/Room"], "470|");
    EXPECT_EQ(read["widget_gallery/Line/Digit"], "5|");
    EXPECT_EQ(read["widget_gallery/Line/Caption"], "Room|");
    EXPECT_EQ(read[hit->Object()->Path()], Read(hit) + "|") << "the gallery's hit number";
    for (const auto& [path, text] : read) EXPECT_FALSE(path.ends_with("/Pivot/Digit0")) << "a number's own digits";
}

TEST_F(ImageNumbers, AFractionIsAlignedAsAWhole) {
    for (const auto& [align, share] : {std::pair{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}}) {
        const auto fraction = Build(Format(R"(<fraction align="{0}"/>)", align))->GetComponent<uDynamicImgFraction>();
        fraction->SetFraction(12, 340);
        Step();
        EXPECT_EQ(Read(fraction), "12/340");
        // The anchor point lies at the given share of the whole width, slash included: for center
        // the left edge is at minus half the width.
        EXPECT_FLOAT_EQ(BoundsOf(fraction).x, -share * BoundsOf(fraction).width) << align;
    }
}

TEST_F(ImageNumbers, AHitNumberIsCentredAndHasNoSign) {
    const auto number = Build(R"(<hitNumber count="12"/>)")->GetComponent<uSpriteNumber>();
    // The magnitude of the smallest int does not fit into an int, so dropping the sign needs a
    // wider type to reach 2147483648.
    for (const auto& [value, text] : {std::pair{INT32_MIN, "2147483648"}, {-250, "250"}, {0, "0"}}) {
        number->SetNumber(value);
        EXPECT_EQ(Read(number), text);
        EXPECT_FLOAT_EQ(BoundsOf(number).Centre().x, 0);
    }
}

}  // namespace
