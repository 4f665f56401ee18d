// The scripts' format, the player's timing, and the check of the built-in scripts.
#include "battle/event_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/effects/effect_spline_move.h"
#include "battleview/impact/impact_execute.h"
#include "platform/core/xml.h"
#include "tests/battleview/actor_test.h"

namespace {

using enum E_IMPACT_EVENT;
using enum E_IMPACT_CLASS;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Wraps the attributes in one element and parses it. A malformed event leaves here as an XmlError,
// which the tests below rely on.
uImpactEvent ReadEvent(const std::string& attributes) {
    return uImpactEvent(ParseXml("<impactevent " + attributes + "/>"));
}

TEST(ImpactScript, ValuesGoByTheOrderOfTheirAttributes) {
    // The type may be given as a number. The digits in the names do not count: float1 comes first,
    // so its 2 does too. The attribute pointer ends up among the ints, while note is not kept at
    // all.
    const auto event = ReadEvent(R"(eventtype="43" eventtime="0.5" float1="2" float0="1" pointer="-7" note="x")");
    EXPECT_EQ(event._EventType, eIE_MOVE_ATTACH);
    EXPECT_THAT(event._FloatArray, ElementsAre(2, 1));
    EXPECT_THAT(event._IntArray, ElementsAre(-7));
    EXPECT_THAT(event._StrArray, IsEmpty());
}

TEST(ImpactScript, AMalformedOneDoesNotLoad) {
    // Each case has one fault: no type, no time, a type name in the wrong case, and a fraction
    // where an int belongs.
    for (const char* attributes : {R"(eventtime="0")", R"(eventtype="eIE_END")", R"(eventtype="eie_end" eventtime="0")",
                                   R"(eventtype="eIE_HIT" eventtime="0" int0="1.5")"})
        EXPECT_THROW(ReadEvent(attributes), XmlError) << attributes;
    EXPECT_THROW(uImpactEventXml("<root><loop/><ready/></root>"), XmlError);
}

TEST(ImpactScript, IsWrittenLoopFirstWithTwoDecimalsAndReadBack) {
    uImpactEventXml script;
    script._ImpactReadyEventList.emplace_back(eIE_SOUND, 0.126f);
    const XmlNode root = script.ToXml();
    EXPECT_EQ(root.children.at(0).name, "impacteventxml");
    // The loop is written first, so child 1 is the ready part. The sound is event 1 there because
    // a new script already holds an event in that part. Its values were never set here: they are
    // the ones a new sound event starts with.
    EXPECT_THAT(root.children.at(1).children.at(1).attributes,
                ElementsAre(Pair("eventtype", "eIE_SOUND"), Pair("eventtime", "0.13"), Pair("float0", "1.00"),
                            Pair("int0", "0"), Pair("string0", "")));
    EXPECT_TRUE(ToXml(root).starts_with("<root>"));
    // Two decimals are all that survives: 0.126 is written as 0.13 and comes back as 0.13.
    EXPECT_FLOAT_EQ(uImpactEventXml(ToXml(root))._ImpactReadyEventList.at(1)._fEventTime, 0.13f);
}

TEST(ImpactScript, IsSizedSortedAndClampedForEditing) {
    auto slow = ReadEvent(R"(eventtype="eIE_PET_MOVE" eventtime="0" float0="3" float1="4" int0="1" string0="x")");
    // Brings the lists to the length this type uses, four floats, three ints and no strings:
    // missing numbers become 0, and the surplus string is dropped.
    slow.CheckValueLength();
    EXPECT_THAT(slow._FloatArray, ElementsAre(3, 4, 0, 0));
    EXPECT_THAT(slow._IntArray, ElementsAre(1, 0, 0));
    EXPECT_THAT(slow._StrArray, IsEmpty());

    uImpactEventXml script;
    auto& events = script._ImpactEventList;
    // Deliberately out of order, with two ends and a hit after both. In the result the ends stand
    // last, and the hit at 0.9 is pulled back to 0.5, the earlier end. The event slow is listed
    // before the other pet move but comes out behind it, so events of equal time and type do not
    // simply keep their order.
    events = {{eIE_END, 0.7f}, {eIE_END, 0.5f}, {eIE_HIT, 0.9f}, slow, {eIE_PET_MOVE, 0}, {eIE_ACTIVE, 0}};
    script.SortImpactEvent();
    script.CheckEndTime();
    std::vector<E_IMPACT_EVENT> types;
    for (const auto& event : events) types.push_back(event._EventType);
    EXPECT_THAT(types, ElementsAre(eIE_ACTIVE, eIE_PET_MOVE, eIE_PET_MOVE, eIE_HIT, eIE_END, eIE_END));
    EXPECT_EQ(events[2]._FloatArray[0], 3);
    EXPECT_EQ(events[3]._fEventTime, 0.5f);
}

// Plays scripts by calling the player's update directly with chosen times, so the results do not
// depend on frames. Tests see what happened from the part the player is in and from the log.
class ImpactPlayer : public ActorTest {
protected:
    ImpactPlayer() { mEvents = Build("<object><sMGREvent/></object>")->GetComponent<sMGREvent>(); }

    /// Each part holds an event that only logs, and lasts 0.05 s.
    static std::shared_ptr<uImpactEventXml> ThreeParts() {
        auto script = std::make_shared<uImpactEventXml>();
        script->_ImpactEventList = script->_ImpactReadyEventList =
            script->_ImpactEndEventList = {{eIE_CAMERA_ACTION, 0}, {eIE_END, 0.05f}};
        return script;
    }
    /// The part that each update begins in.
    std::vector<E_IMPACT_CLASS> PartsOf(const std::function<void()>& update) {
        std::vector<E_IMPACT_CLASS> parts;
        // The player lets go of its script when it has finished, which ends the loop. The limit of
        // 20 keeps a script that never finishes from hanging the test.
        for (; mPlayer->mImpactEventXml && parts.size() < 20; update()) parts.push_back(mPlayer->mImpactClassType);
        return parts;
    }
    void Update(float seconds) { mPlayer->ImpactUpdate(*mEvents, seconds); }
    int Fired() { return mLog.Count("E_IMPACT_EVENT.eIE_CAMERA_ACTION"); }

    Ref<sMGREvent> mEvents;
    std::shared_ptr<uImpactExecute> mPlayer = std::make_shared<uImpactExecute>();
};

TEST_F(ImpactPlayer, LoopsOnceForEachHitGroupAndDropsLeftOverTime) {
    const auto result = std::make_shared<uImpactDataClass>();
    result->AddImpactPack();
    result->AddImpactPack();
    int calls = 0;
    // Adds 1 if the script has already been let go and 100 if not, so a total of 1 proves both
    // that the callback came once and that it came after the end.
    mPlayer->Init(ThreeParts(), nullptr, result, [&] { calls += mPlayer->mImpactEventXml ? 100 : 1; });
    // Two hit groups make two loop passes. Each part lasts 0.05 s, yet an update of 10 s finishes
    // just one: the rest is dropped, so four parts take four updates and fire four events.
    EXPECT_THAT(PartsOf([&] { Update(10); }), ElementsAre(eIC_READY, eIC_LOOP, eIC_LOOP, eIC_END));
    EXPECT_EQ(Fired(), 4);
    EXPECT_EQ(calls, 1);

    mPlayer->Init(std::make_shared<uImpactEventXml>(), nullptr, nullptr, nullptr);
    EXPECT_THAT(PartsOf([&] { Update(0); }), ElementsAre(eIC_LOOP));
}

TEST_F(ImpactPlayer, TheEditorChoosesThePartsAndThePasses) {
    const auto play = [&](bool start, bool loop, bool end) {
        mPlayer->Init_Editor(ThreeParts(), nullptr, nullptr, start, loop, end, nullptr);
        return PartsOf([&] { mPlayer->ImpactUpdate_Editor(*mEvents, 2, start, loop, end, 1, nullptr); });
    };
    // The loop runs twice although no results are given, so here the passes do not come from hit
    // groups. With all parts switched off, the player ends after one update in eIC_NONE.
    EXPECT_THAT(play(false, true, false), ElementsAre(eIC_LOOP, eIC_LOOP));
    EXPECT_THAT(play(true, false, true), ElementsAre(eIC_READY, eIC_END));
    EXPECT_THAT(play(false, false, false), ElementsAre(eIC_NONE));
}

TEST_F(ImpactPlayer, AFreezeOfTheOwnerDelaysTheRestAndFaultyEventsAreSkipped) {
    const auto script = std::make_shared<uImpactEventXml>();
    // The first three load but cannot be played: an unknown type, a hit with too few ints, and an
    // unknown animation. Each logs one message, and the events after them still run.
    script->_ImpactEventList = {ReadEvent(R"(eventtype="77" eventtime="0")"),
                                ReadEvent(R"(eventtype="eIE_HIT" eventtime="0" int0="0")"),
                                ReadEvent(R"(eventtype="eIE_ANI" eventtime="0" float0="1" string0="eAT_DANCE")"),
                                ReadEvent(R"(eventtype="eIE_FREEZE" eventtime="0.25" float0="0.5" int0="1" int1="0")"),
                                {eIE_CAMERA_ACTION, 0.5f}};
    mPlayer->Init(script, AddChampion(0, 2), nullptr, nullptr);
    // The freeze begins at 0.25 and lasts 0.5, so at 0.75 the script has only reached 0.25.
    // Another 0.25 brings it to 0.5, where the last event fires and the player finishes, even
    // without an end event.
    Update(0.75f);
    EXPECT_EQ(mLog.Count("unknown type or animation, or too few values"), 3);
    EXPECT_EQ(Fired(), 0);
    Update(0.25f);
    EXPECT_EQ(Fired(), 1);
    EXPECT_FALSE(mPlayer->mImpactEventXml);
}

TEST_F(ImpactPlayer, LeavesADeathAloneAndForgetsAnOwnerWhoseActorIsUsedAgain) {
    const auto script = std::make_shared<uImpactEventXml>();
    script->_ImpactEventList = {ReadEvent(R"(eventtype="eIE_ANI" eventtime="0" float0="1" string0="eAT_CHEER")")};
    const auto minion = mWorld->SummonMinion(kGuard, 0, 4, 7);
    bool died = false;
    minion->PlayAnimation(E_ANI_TYPE::eAT_DEATH, [&died] { died = true; }, 1, false);
    mPlayer->Init(script, minion, nullptr, nullptr);
    // Fires the cheer while the death animation is playing. If the cheer replaced it, the death's
    // callback would not come and the wait below would fail.
    Update(0);
    EXPECT_TRUE(StepUntil([&] { return died; }));

    mPlayer->Init(script, minion, nullptr, nullptr);
    mWorld->UnsummonMinion(4, 7);
    // The check below means something only if the pool returns the same actor for the new minion,
    // hence the assertion. The player must notice the new use and drop its owner.
    ASSERT_EQ(mWorld->SummonMinion(kGuard, 1, 5, 8), minion);
    Update(0);
    EXPECT_FALSE(mPlayer->mActorControl);
}

// Checks the scripts that come with the game: that a part is well formed, that the names in it can
// be found, and which of the server's results it shows.
class ImpactContent : public ActorTest {
protected:
    void CheckPart(const uImpactEventXml::EventList& part) {
        // Tests for an empty part before calling back(), which needs at least one event. The
        // assertions leave only this helper, so the caller wraps it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(!part.empty() && part.back()._EventType == eIE_END);
        EXPECT_TRUE(std::ranges::is_sorted(part, {}, &uImpactEvent::_fEventTime));
        for (const uImpactEvent& event : part) {
            ASSERT_TRUE(event.IsPlayable()) << EnumName(event._EventType);
            if (!event._StrArray.empty())
                EXPECT_TRUE(Exists(event._EventType, event._StrArray[0])) << event._StrArray[0];
        }
    }
    // Effects are created with the class that their event type calls for, so a name that exists
    // but belongs to another kind fails too. Types without a case of their own are taken to name
    // an animation, which the champion's model must have an action event for.
    bool Exists(E_IMPACT_EVENT type, const std::string& name) {
        switch (type) {
            case eIE_EFFECT:
            case eIE_PET_EFFECT: return static_cast<bool>(mWorld->CreateEffect<uEffectControl>(name));
            case eIE_EFFECT_FLYING:
            case eIE_PET_EFFECT_FLYING: return static_cast<bool>(mWorld->CreateEffect<uEffectFlying>(name));
            case eIE_EFFECT_SPLINEMOVE: return static_cast<bool>(mWorld->CreateEffect<uEffectSplineMove>(name));
            case eIE_SOUND:
            case eIE_VOICE: return static_cast<bool>(Assets::Find(name, ".snd"));
            default:
                return std::ranges::count(mModel->ActionEventXml().actionEventClassList, *ParseEnum<E_ANI_TYPE>(name),
                                          &uActionEventClass::_AniType) > 0;
        }
    }
    /// The events that show the server's results, each with its kind.
    static std::multiset<std::string> ResultsShownBy(const uImpactEventXml::EventList& part) {
        // A multiset keeps duplicates, so a result shown twice is noticed, and it sorts by text,
        // which fixes the order the test compares in. Hits read three ints without checking, so
        // CheckPart has to have passed the part first.
        std::multiset<std::string> shown;
        for (const uImpactEvent& event : part) {
            const auto& values = event._IntArray;
            if (event._EventType == eIE_HIT) shown.insert(Format("hit {0} {1} {2}", values[0], values[1], values[2]));
            if (event._EventType == eIE_SUMMON) shown.insert(Format("summon {0}", values[0]));
            if (event._EventType == eIE_MOVE) shown.insert(Format("move {0}", values[0]));
            if (event._EventType == eIE_CARD_DISCARD) shown.insert("discard");
        }
        return shown;
    }

    // Initialized after the base class is constructed, so AddChampion already has its world to
    // work with.
    Ref<uModelControl> mModel = AddChampion(0, 2)->GetModelControl();
};

TEST_F(ImpactContent, EveryScriptIsWholeAndShowsEachResultOnce) {
    // The first ids of three ranges in the path table, in rising order: the test tells a script's
    // kind by comparing its id with these.
    constexpr int kFirstAttack = 1000000, kFirstSummon = 3000000, kFirstSkill = 10000000;
    // The sound bundles have to be open before the scripts are checked, since Exists looks up
    // sound and voice names among the loaded assets.
    OpenBundle("sound/sound_effect");
    OpenBundle("sound/sound_en");
    std::set<std::string> named;
    const std::string table = Resources::LoadText("Data_Client/ResPathData").value();
    for (const auto& line : Split(table, '\n')) {
        const auto cells = Split(line, '\t');
        // A line without exactly three cells, or whose first cell is not a number, gets id 0 and
        // is skipped along with the ids below the first attack.
        const int id = cells.size() == 3 ? ParseInt(cells[0]).value_or(0) : 0;
        if (id < kFirstAttack) continue;
        const std::string path(cells[2]);
        SCOPED_TRACE(path);
        named.insert(path + ".xml");
        const uImpactEventXml script(Resources::LoadText(path).value());
        for (const auto* part : {&script._ImpactReadyEventList, &script._ImpactEventList, &script._ImpactEndEventList})
            ASSERT_NO_FATAL_FAILURE(CheckPart(*part));

        // Results may be shown only in the loop, the part that is repeated for each hit group.
        EXPECT_THAT(ResultsShownBy(script._ImpactReadyEventList), IsEmpty());
        EXPECT_THAT(ResultsShownBy(script._ImpactEndEventList), IsEmpty());
        const auto shown = ResultsShownBy(script._ImpactEventList);
        // Attacks, such as id 1000001, need this hit exactly once and may show other results too.
        // Ids from 3000000 up to the first skill have no demands on their loop's results.
        if (id < kFirstSummon) EXPECT_EQ(shown.count("hit 0 15 0"), 1u);
        if (id < kFirstSkill) continue;
        // A skill must show all eight results, each once. The list is in text order because the
        // multiset is.
        EXPECT_THAT(shown, ElementsAre("discard", "hit 0 15 0", "hit 1 15 0", "hit 2 15 0", "hit 3 15 0", "move 15",
                                       "summon 0", "summon 1"));
    }
    // The reverse check: a script file that no table row from the first attack on names would
    // never have been read above, so it fails here. The table leaves out the extension, which is
    // why .xml was added to the names.
    for (const Asset& file : Resources::List("Data_Client/Impact"))
        EXPECT_TRUE(named.contains(file.Path())) << file.Path();
}

}  // namespace
