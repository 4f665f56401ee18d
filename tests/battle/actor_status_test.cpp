/*
 * Checks how an actor status read from JSON gets the numbers it shows. Calculate sums attack and
 * highest hp over the parts such as sbase, sitem and sbuff and gives each a colour; Apply then
 * merges a partial status into that model, and GetUIValue fills the partial one with what the
 * model derived.
 */
#include "battle/model/actor_status.h"

#include "frame/constants_battle.h"
#include "tests/support/engine_test.h"

namespace {

std::shared_ptr<uActorStatus> Derived(std::string_view json) {
    auto status = uJsonParser::Deserialize<uActorStatus>(json);
    status->Calculate();
    return status;
}

using ActorStatus = EngineTest;

TEST_F(ActorStatus, TotalsAndColoursCountWhatWasNeverSentAsNothing) {
    struct Case {
        const char* json;
        int attack, attackColor, maxHp, hpColor;
    };
    // In the second row 30 + 10 make a maximum of 40, and hp 25 below it gives colour -1. In the
    // third 5 - 8 stops at 0, and the colour is 0 too.
    const Case cases[] = {
        {R"({"type":2,"hp":40,"sbase":{"hp":30,"a_power":5},"sitem":{"hp":10}})", 5, 0, 40, 0},
        {R"({"type":2,"hp":25,"sbase":{"hp":30,"a_power":5},"sitem":{"hp":10}})", 5, 0, 40, -1},
        {R"({"type":2,"hp":30,"sbase":{"hp":30,"a_power":5},"sbuff":{"a_power":-8}})", 0, 0, 30, 0},
        {R"({"type":2,"hp":30,"sbase":{"hp":30,"a_power":5},"sbuff":{"a_power":2}})", 7, 1, 30, 0},
        {R"({"type":1,"hp":2,"sbase":{"hp":2,"a_power":5},"saura":{"a_power":-2}})", 3, -1, 2, 0},
        {R"({"type":1,"hp":4,"sbase":{"hp":2,"a_power":5},"sbuff":{"hp":2}})", 5, 0, 4, 1},
    };
    for (const Case& c : cases) {
        const auto status = Derived(c.json);
        EXPECT_EQ(status->a_power, c.attack) << c.json;
        EXPECT_EQ(status->a_power_color, c.attackColor) << c.json;
        EXPECT_EQ(status->max_hp, c.maxHp) << c.json;
        EXPECT_EQ(status->hp_color, c.hpColor) << c.json;
    }
}

TEST_F(ActorStatus, AnUpdateChangesOnlyWhatItCarriesAndAnUnsetEffectHasNoFlags) {
    const auto model =
        Derived(R"({"type":2,"oid":0,"hp":40,"gold":3,"sbase":{"hp":30,"a_power":5},"sitem":{"hp":10}})");
    EXPECT_EQ(model->EffectFlags(), 0);
    EXPECT_FALSE(model->Effect(~0));

    // Only hp is sent, so gold stays 3, and 7 against a maximum of 40 turns the colour to -1.
    auto update = uJsonParser::Deserialize<uActorStatus>(R"({"type":2,"oid":0,"hp":7})");
    model->Apply(*update);
    model->GetUIValue(*update);
    EXPECT_EQ(model->hp, 7);
    EXPECT_EQ(model->gold, 3);
    EXPECT_EQ(model->hp_color, -1);
    EXPECT_EQ(update->max_hp, 40);
    EXPECT_EQ(update->eff, 0) << "what is shown has no flags";

    model->Apply(*uJsonParser::Deserialize<uActorStatus>(R"({"type":2,"eff":2})"));
    // This update carries no eff, so the flag from the one before must survive it.
    model->Apply(*uJsonParser::Deserialize<uActorStatus>(R"({"type":2,"hp":6})"));
    EXPECT_TRUE(model->Effect(E_EFFECT_FLAG::eEF_HIDE));
    EXPECT_FALSE(model->Effect(E_EFFECT_FLAG::eEF_SHIELD | E_EFFECT_FLAG::eEF_STUN));

    model->Apply(*uJsonParser::Deserialize<uActorStatus>(R"({"type":1,"hp":1})"));
    EXPECT_EQ(model->hp, 6) << "a minion's update does not reach a champion";
    // Without the item a fresh sum would give 30.
    model->sitem.reset();
    model->Calculate();
    EXPECT_EQ(model->max_hp, 40) << "derived once";
}

}  // namespace
