// What the processors of the offline battles share. Unless one knows better, a request is answered by the script's next
// step, and a record or request that no script plans for is only named in the error log.
#pragma once

#include "battle/processor/game_event_processor.h"

class iBaseEvent;

// A script's own processor derives from this and overrides what it handles differently. The only
// state kept here is the skill or summon being gathered; the step belongs to sMGRTutorial_InGame.
// The using declarations keep the base class's other overloads visible, which the overrides below
// would otherwise hide by name.
class uGameEventProcessor_Scripted : public uGameEventProcessor {
public:
    using uGameEventProcessor::json_process;
    using uGameEventProcessor::recv_process;

    // This request and the four after it ignore their arguments. Whatever numbers a dice cast or a
    // summon passes, the same next step runs, so the script alone decides the outcome.
    void send_LNP_IM_READY() override { NextStep(); }
    void send_LNP_READY_TURN() override { NextStep(); }
    void send_LNP_END_OF_TURN() override { NextStep(); }
    void send_LNP_DICE_CAST(int, int) override { NextStep(); }
    void send_LNP_SUMMON(int, int) override { NextStep(); }
    void send_LNP_QUIT_ROOM() override;

    // A queued record takes effect when its event is played, not when it arrives.
    void json_process(const RecordPtr<uEvent_StartTurn>& aEvent) override;
    void json_process(const RecordPtr<uEvent_EndOfTurn>& aEvent) override;
    void json_process(const RecordPtr<uEvent_CardEnable>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DiceDisplay>& aEvent) override;
    void json_process(const RecordPtr<uEvent_ChampMove>& aEvent) override;
    void json_process(const RecordPtr<uEvent_Battle>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DeadChamp>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DeadMinion>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialNext>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialUI>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialResult>& aEvent) override;
    // Unlike the events above, a draw or a dice opening is queued only under a condition, and is
    // otherwise given back.
    void json_process(const RecordPtr<uEvent_DrawCard>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DiceOpen>& aEvent) override;
    // Applied on arrival, so it can overtake events that are still queued.
    void json_process(const RecordList<uCardStatus>& aRecords) override;
    void json_process(const RecordList<uActorStatus>& aRecords) override;
    void json_process(const RecordList<uGameStatus>&) override;

    // A skill or a summon: an opening record, its parts, and a closing one.

    void json_process(const RecordPtr<uImpactDataClass>& aRecord) override { mImpactDataClass = aRecord; }
    // Closes a skill, and leaves a pending summon open.
    void json_process_END_SKILL() override;
    // Only held here; the summon is queued by uJson_SummonEnd, so that its parts can be added
    // first. A new opening record replaces one still held.
    void json_process(const RecordPtr<uEvent_SummonMinion>& aEvent) override { mSummonMinion = aEvent; }
    void json_process(const RecordPtr<uJson_SummonEnd>& aRecord) override;
    // Parts count only between an opening and a closing record. A uEvent_SummonMinion, a
    // uImpactData_Dmg and a uJson_SummonEnd, in this order, queue one event, with the damage in
    // the summon's result.
    void json_process(const RecordPtr<uImpactData_Move>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Dmg>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Buff>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Gold>& aRecord) override;

    // Not planned for

    void send_LNP_SELL_ITEM(int) override { Reject("send_LNP_SELL_ITEM"); }
    // A rejected request runs no step, so the script stays where it is. A battle that needs one of
    // these has to override it.
    void send_LNP_RESELL_ITEM(int) override { Reject("send_LNP_RESELL_ITEM"); }
    void send_LNP_DEV_DRAWDRAW(int) override { Reject("send_LNP_DEV_DRAWDRAW"); }
    void send_LNP_DEV_ZERO() override { Reject("send_LNP_DEV_ZERO"); }
    void send_LNP_DEV_SUMMON(int, int, int, int) override { Reject("send_LNP_DEV_SUMMON"); }
    void send_LNP_DEV_MOVE(int, int) override { Reject("send_LNP_DEV_MOVE"); }
    // A scripted battle gets its content through json_process, so a packet has no effect beyond
    // the log.
    void recv_process(const pack_SNP_QUIT_ROOM&) override { Reject("pack_SNP_QUIT_ROOM"); }
    void recv_process(const pack_SNP_IM_READY&) override { Reject("pack_SNP_IM_READY"); }
    void recv_process(const pack_SNP_READY_TURN&) override { Reject("pack_SNP_READY_TURN"); }
    void recv_process(const pack_SNP_DEV_SETTING&) override { Reject("pack_SNP_DEV_SETTING"); }
    void recv_process(const pack_SNP_MSG&) override { Reject("pack_SNP_MSG"); }
    // An offline battle announces its result with uEvent_TutorialResult instead.
    void json_process(const RecordPtr<uEvent_GameResult>&) override { Reject("uEvent_GameResult"); }
    void json_process(const RecordPtr<uEvent_FeverStart>&) override { Reject("uEvent_FeverStart"); }
    void json_process(const RecordPtr<uEvent_DiceDice>&) override { Reject("uEvent_DiceDice"); }
    void json_process(const RecordPtr<uEvent_UnsummonGimmick>&) override { Reject("uEvent_UnsummonGimmick"); }
    void json_process(const RecordPtr<uJson_HurryUp>&) override { Reject("uJson_HurryUp"); }
    void json_process(const RecordPtr<uJson_Emotion>&) override { Reject("uJson_Emotion"); }
    // These parts are not added to the pending result. An override that wants them can reach it
    // through PendingResult.
    void json_process(const RecordPtr<uImpactData_Heal>&) override { Reject("uImpactData_Heal"); }
    void json_process(const RecordPtr<uImpactData_Draw>&) override { Reject("uImpactData_Draw"); }
    void json_process(const RecordPtr<uImpactData_Target>&) override { Reject("uImpactData_Target"); }
    void json_process(const RecordPtr<uImpactData_Minion>&) override { Reject("uImpactData_Minion"); }
    void json_process(const RecordPtr<uImpactData_Gimmick>&) override { Reject("uImpactData_Gimmick"); }
    void json_process(const RecordPtr<uImpactData_Discard>&) override { Reject("uImpactData_Discard"); }
    void json_process(const RecordList<uCardChange>&) override { Reject("uCardChange"); }
    void json_process_TIME_OUT() override { Reject("json_process_TIME_OUT"); }
    void json_process_END_UNGIMMICK() override { Reject("json_process_END_UNGIMMICK"); }
    void json_process_COMMA() override { Reject("json_process_COMMA"); }

protected:
    /// At that step, using that skill jumps to another step.
    struct Branch {
        // `target` is the step to run. A step may have several branches, one for each skill that
        // it accepts; the first match counts.
        int step, skillTid, target;
    };

    bool CanTakeRecords() const override;

    static void NextStep();
    /// At a step that has branches, any other skill gets no answer.
    static void AnswerSkill(std::span<const Branch> aBranches, int aiSkillTID);
    // Takes any record whose type derives from iBaseEvent, and shares its ownership with the event
    // manager.
    static void Queue(std::shared_ptr<iBaseEvent> aEvent);
    // Writes the name to the error log and returns, so the battle goes on.
    static void Reject(std::string_view astrName);
    // Takes the user who begins from the record. The game manager must exist by then.
    static void BeginMatch(const uJson_GameStart& aRecord);
    // Shown on the player's own champion, whoever caused it.
    static void ShowEmotion(int aiEmotionID, float afDelay);
    /// Between the opening and the closing record of a skill or a summon.
    bool IsGathering() const { return mImpactDataClass || mSummonMinion; }
    /// The result that takes a part: the pending skill's, or else the pending summon's. It may be null.
    RecordPtr<uImpactDataClass> PendingResult() const;

private:
    // Kept apart from the summon because a skill can be open within one. Parts then go to the
    // skill until it closes, and after that to the summon again.
    RecordPtr<uImpactDataClass> mImpactDataClass;
    // Each closing record empties its own member before it queues the event, so IsGathering is
    // false by then unless the other is still held.
    RecordPtr<uEvent_SummonMinion> mSummonMinion;
};
