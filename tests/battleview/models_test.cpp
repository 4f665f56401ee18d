/*
 * Checks the models that the card and skin tables name, and the timed events that fire while an
 * animation plays. The first test sends table rows through a shared helper, which builds each
 * model from its bundle and holds its bones, action events and impact ids against the animator and
 * the tables. The second adds events to a summoned minion's own list, sorts it and counts effects
 * as the loop runs. The last works on bare event objects, without a world.
 */
#include "data/static_table.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/files.h"
#include "tests/battleview/actor_test.h"

namespace {

using enum E_ACTION_EVENT;
using enum E_ANI_TYPE;

class ModelsTest : public ActorTest {
protected:
    /// Its attack must lie in that million of impact ids; a pet, with 0, has none.
    void ExpectWhole(const std::string& bundle, const std::optional<std::string>& asset, int attackMillion) {
        // An empty bundle means that the row has no such model, as with a card without a pet. It
        // is not counted in mChecked.
        if (bundle.empty()) return;
        SCOPED_TRACE(bundle + "." + asset.value());
        const auto object = AssetBundleManager::InstantiateToAssetBundle<Ref<SceneObject>>(bundle, *asset, true);
        ASSERT_TRUE(object);
        const auto model = object->GetComponent<uModelControl>();
        ++mChecked;

        for (int bone = 0; bone < ToInt(E_DUMMY_TYPE::eDT_MAX); ++bone) EXPECT_TRUE(model->GetDummy(bone)) << bone;
        auto& actions = model->ActionEventXml().actionEventClassList;
        for (const auto type : {eAT_STAND, eAT_STAND_ATK, eAT_STAND_HIT, eAT_STAND_ATK_HIT, eAT_RUN, eAT_DEATH,
                                eAT_CHEER, eAT_SUMMON, eAT_SKILL00})
            EXPECT_EQ(std::ranges::count(actions, type, &uActionEventClass::_AniType), 1) << EnumName(type);
        for (auto& action : actions) {
            // The end event must be the last in the list, and its time must equal the length of
            // the clip.
            ASSERT_EQ(action.GetActionEnd(), &action._ActionEventList.back()) << action._strAniName;
            EXPECT_FLOAT_EQ(action.GetActionEnd()->_fEventTime,
                            object->GetComponent<Animator>()->Length(action._strAniName))
                << action._strAniName;
        }
        // Division drops the remainder, so 2000000 to 2999999 give 2. An id of -1, which stands
        // for no impact, gives 0 and so fits a pet.
        EXPECT_EQ(model->GetNormalImpact() / 1000000, attackMillion);
        for (const int impact : {model->GetNormalImpact(), model->GetSummonImpact()})
            EXPECT_TRUE(impact == -1 || StaticTable::Instance()->GetResPathTemplateByInt(impact)) << impact;
    }

    int mChecked = 0;
};

TEST_F(ModelsTest, EveryModelThatATableNamesIsWhole) {
    const std::string tables = Files::ProgramFolder() + "/cdn/tables";
    for (const auto& card : LoadTable<uCardTemplate>(tables)) {
        ExpectWhole(card.mstrAssetBundle, card.mstrAssetName, 2);
        ExpectWhole(card.mstrPetAssetBundle, card.mstrPetAssetName, 0);
    }
    for (const auto& skin : LoadTable<uSkinTemplate>(tables)) {
        // Only the dice model itself is left out. A pet in the same row is still checked.
        if (skin.mstrAssetBundle != "model/dice") ExpectWhole(skin.mstrAssetBundle, skin.mstrAssetName, 1);
        ExpectWhole(skin.mstrPetAssetBundle, skin.mstrPetAssetName, 0);
    }
    // Guards against empty tables, with which the loops would pass without checking anything.
    EXPECT_GT(mChecked, 50);
}

TEST_F(ModelsTest, ALoopFiresItsEventsInEveryPassAndSkipsFaultyOnes) {
    // Particles that live 9 seconds outlast the test, so the number of live effects equals the
    // number of times the event fired.
    AddResources({{"puff.xml", R"(<effect><particles burst="1" duration="0.1" lifetime="9"/></effect>)"}});
    const auto minion = mWorld->SummonMinion(kQueen, 0, 4, 7);
    auto& actions = minion->GetModelControl()->ActionEventXml().actionEventClassList;
    auto& channel = *std::ranges::find(actions, eAT_SKILL01_LOOP, &uActionEventClass::_AniType);
    auto& events = channel._ActionEventList;
    events.emplace_back(eAE_PET_EFFECT, 0.3f)._StrArray = {"puff"};
    events.emplace_back(eAE_PET_ANI, 0.1f)._StrArray = {"eAT_DANCE"};
    events.emplace_back(eAE_MATERIAL, 0.1f)._IntArray.clear();
    // The new events were appended behind later ones, so the list has to be put back in time order
    // before it plays.
    channel.SortEvent();

    int calls = 0;
    minion->PlayAnimation(eAT_SKILL01_LOOP, [&calls] { ++calls; }, 1, true);
    StepSeconds(0.25);
    EXPECT_EQ(LiveEffects(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(LiveEffects(), 1);
    // By now 1.65 seconds have passed. The event at 0.3 has fired in three passes, while the
    // callback ran once and not once a pass.
    StepSeconds(1.3);
    EXPECT_EQ(LiveEffects(), 3);
    EXPECT_EQ(calls, 1);
}

TEST(ActionEvents, AreSizedAndSortedForEditing) {
    uActionEvent event(eAE_SOUND, 0);
    EXPECT_THAT(event._FloatArray, testing::ElementsAre(1));
    event._EventType = eAE_PET_MOVE;
    event.CheckValueLength();
    // Changing the type leaves the array as it was. CheckValueLength then grows it from one value
    // to four and keeps the first.
    EXPECT_THAT(event._FloatArray, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(event._StrArray, testing::IsEmpty());

    uActionEventClass action(eAT_RUN);
    auto& events = action._ActionEventList;
    events.insert(events.end(), {{eAE_END, 1}, {eAE_EFFECT, 1.2f}, event, {eAE_PET_MOVE, 0}, {eAE_VOICE, 0}});
    action.SortEvent();
    std::vector<E_ACTION_EVENT> types;
    for (const auto& each : events) types.push_back(each._EventType);
    // Five events went in and six come out, because a new action already holds an eAE_END. End
    // events go last, even behind the effect at 1.2, and at time 0 the voice precedes the pet
    // moves.
    EXPECT_THAT(types, testing::ElementsAre(eAE_VOICE, eAE_PET_MOVE, eAE_PET_MOVE, eAE_EFFECT, eAE_END, eAE_END));
    EXPECT_EQ(events[2]._FloatArray[0], 1);
}

}  // namespace
