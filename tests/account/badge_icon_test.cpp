/*
 * Takes each badge form through its life on a fresh prefab: hidden after init, shown with a
 * positive count, hidden again with a negative one. An extra object handed to init must follow the
 * icon throughout.
 */
#include "events/badge_icon.h"

#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

namespace {

using BadgeIcon = GameTest;

TEST_F(BadgeIcon, EachFormShowsItsOwnPartsAndOnlyForAPositiveCount) {
    const struct {
        BADGE_FORM form;
        std::string part;
        // Set only for the forms that show a number.
        std::optional<Color> color = {};
    } cases[] = {
        {BADGE_FORM::NONE, ""},
        {BADGE_FORM::EXCLAMATION, "Exclamation"},
        {BADGE_FORM::FLAG, "Flag"},
        {BADGE_FORM::COUNT_S, "Count", Color::FromBytes(0, 192, 212)},
        {BADGE_FORM::COUNT_M, "Count", Color::FromBytes(163, 49, 255)},
        {BADGE_FORM::COUNT_L_LEFT, "CountLeft", Color::FromBytes(255, 0, 12)},
    };
    for (const auto& [form, part, color] : cases) {
        SCOPED_TRACE(EnumName(form));
        const auto extra = Build(R"(<object name="Extra"/>)");
        const auto object = Instantiate("prefabUI/Util/prBadge2");
        const auto icon = object->GetComponent<uBadgeIcon>();
        const auto isShown = [&](std::string_view name) { return object->Find(name)->IsActiveInHierarchy(); };
        // The empty reference in the list must do no harm.
        icon->init(form, BADGE_TYPE::BATTLE_POST, {Ref<SceneObject>(), extra});
        EXPECT_FALSE(object->IsActiveInHierarchy() || extra->IsActiveInHierarchy());

        icon->SetCnt(12);
        EXPECT_TRUE(object->IsActiveInHierarchy() && extra->IsActiveInHierarchy());
        // NONE has an empty part, which matches no name: the icon is active, yet all four parts
        // stay hidden.
        for (const char* name : {"Exclamation", "Flag", "Count", "CountLeft"}) EXPECT_EQ(isShown(name), name == part);
        EXPECT_EQ(isShown("Number"), color.has_value());
        if (color) {
            EXPECT_EQ(object->Find(part + "/Fill")->GetComponent<Sprite>()->GetColor(), *color);
            // Of 12, Digit1 shows the tens.
            EXPECT_EQ(object->Find("Number/Pivot/Digit1")->GetComponent<Sprite>()->SpriteName(), "Number_1");
        }

        icon->SetCnt(-1);
        EXPECT_FALSE(object->IsActiveInHierarchy() || extra->IsActiveInHierarchy());
    }
}

}  // namespace
