// Answers the requests of an offline challenge, from the rule engine of its mode.
#pragma once

#include "tutorial/battle/tutorial_processors.h"

NAMED_ENUM(eSFGModeType, eMT_SUMMON = 1, eMT_LOWHIGH = 10, eMT_LOWHIGH_V1, eMT_LOWHIGH_V2, eMT_BUSHSUMMON = 20,
           eMT_BUSHSUMMON_V1, eMT_BUSHSUMMON_V2, eMT_DEVTEST = 99);

class uGameEventProcessor_SFG_Pilot : public uGameEventProcessor_Basic {
public:
    using uGameEventProcessor_Basic::json_process;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_SFG_PILOT; }

    /// Gives the stage up.
    void send_LNP_QUIT_ROOM() override;
    void send_LNP_IM_READY() override;
    void send_LNP_END_OF_TURN() override;
    void send_LNP_DICE_CAST(int aWantStep, int aDevDice) override;
    void send_LNP_SUMMON(int aiCardCID, int aiCellID) override;
    void send_LNP_SKILL(int aiCardCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) override;

    void json_process(const RecordPtr<uEvent_GameResult>& aEvent) override;
    void json_process(const RecordPtr<uEvent_StartTurn>& aEvent) override;
    void json_process(const RecordPtr<uJson_Emotion>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Cell>& aRecord) override;
    void json_process_COMMA() override;

    eSFGModeType mModeID{};
    /// The stage, which a win reports to the server.
    int mSFGTid = 0;

private:
    /// As `PendingResult`, with an error box for a part that comes outside any skill or summon.
    RecordPtr<uImpactDataClass> ResultFor(std::string_view astrPart) const;
};
