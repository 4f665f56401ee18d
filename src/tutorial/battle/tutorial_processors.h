// The processors of the two scripted battles, and what the first has in common with a challenge.
#pragma once

#include "tutorial/battle/scripted_processor.h"

/// An offline battle with no mulligan and no shop.
class uGameEventProcessor_Basic : public uGameEventProcessor_Scripted {
public:
    using uGameEventProcessor_Scripted::json_process;

    void send_LNP_EMOTION(int aiEmotionID) override { ShowEmotion(aiEmotionID, 0); }
    // The mulligan and shop sends go to Reject under their own names and not to NextStep, so they
    // do not count as an answer to the current step.
    void send_LNP_MULLIGAN(const std::vector<int>&) override { Reject("send_LNP_MULLIGAN"); }
    void send_LNP_MULLIGAN_PICK(const std::vector<int>&) override { Reject("send_LNP_MULLIGAN_PICK"); }
    void send_LNP_BUY_ITEM(int) override { Reject("send_LNP_BUY_ITEM"); }
    void send_LNP_CLOSE_SHOP() override { Reject("send_LNP_CLOSE_SHOP"); }

    // Overriding some of these overloads hides the rest by name, which is why the class pulls in
    // its base's json_process with a using declaration. A derived class that overrides even one
    // needs the same.
    void json_process(const RecordPtr<uJson_GameStart>& aRecord) override;
    void json_process(const RecordPtr<uEvent_AppearMinion>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialNext>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialUI>& aEvent) override;
    void json_process(const RecordPtr<uEvent_TutorialResult>& aEvent) override;
    // A script for this battle must not contain mulligan or shop records: they end in Reject
    // instead of Queue.
    void json_process(const RecordPtr<uEvent_DrawMulligan>&) override { Reject("uEvent_Mulligan"); }
    void json_process(const RecordPtr<uEvent_ShopOpen>&) override { Reject("uEvent_ShopOpen"); }
};

/// Every new player's first battle.
class uGameEventProcessor_Tutorial1 : public uGameEventProcessor_Basic {
public:
    using uGameEventProcessor_Basic::json_process;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_TUTORIAL_1; }

    // Being ready counts as an answer too, and moves the script one step on.
    void send_LNP_IM_READY() override;
    void send_LNP_END_OF_TURN() override;
    // The skill id alone picks the branch. The card and the selected target are ignored, so the
    // script has to suit whatever the player aimed at.
    void send_LNP_SKILL(int aiCardCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) override;
    void json_process(const RecordPtr<uImpactData_Cell>&) override { Reject("uImpactData_Cell"); }
};

/// A second battle, with the mulligan and the shop. The game starts none, and ships no script for it.
class uGameEventProcessor_Tutorial2 : public uGameEventProcessor_Scripted {
public:
    using uGameEventProcessor_Scripted::json_process;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_TUTORIAL_2; }

    void send_LNP_SKILL(int aiCardCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) override;
    void send_LNP_EMOTION(int aiEmotionID) override;
    // The chosen cards are not looked at: whatever the player picks, the script goes on the same
    // way.
    void send_LNP_MULLIGAN(const std::vector<int>&) override { NextStep(); }
    void send_LNP_BUY_ITEM(int aiItemTID) override;
    // Closing is a step of its own, so buying one item and then closing the shop advances the
    // script twice.
    void send_LNP_CLOSE_SHOP() override { NextStep(); }

    void json_process(const RecordPtr<uJson_GameStart>& aRecord) override;
    void json_process(const RecordPtr<uEvent_DrawMulligan>& aEvent) override;
    void json_process(const RecordPtr<uEvent_ShopOpen>& aEvent) override;
    void json_process(const RecordPtr<uImpactData_Cell>& aRecord) override;
    void json_process(const RecordPtr<uEvent_AppearMinion>&) override { Reject("uEvent_AppearMinion"); }
};
