// Lets the player mark cards of the opening hand for exchange, and then wait for the opponent.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class uCard;

class uMulliganUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::MULLIGUN; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }

    void SetMulliganUI(int aiUserID, bool abIsFirst);
    void SetMulliganWaitUI(int aiUserID, bool abIsFirst);
    /// Marks or unmarks the card, and reports the whole pick.
    void Callback_MulliganCard(Ref<uCard> aCard);
    void OnClick_Mulligan();
    /// Ends the choosing, for the panel's own user whoever is named. The marked cards count as given back.
    void RemoveCardSelect(int aiUserID);

    /// In real seconds.
    void SetRemainTime(float afSeconds);
    void StopRemainTime();

protected:
    int miUserID = -1;

private:
    void ShowView(int aiUserID, bool abIsFirst, bool abChoosing);
    void ShowMarks(const std::vector<Ref<uCard>>& aHand);
    Routine CoRemainTime(float afSeconds);

    Ref<SceneObject> _ObjChangeLabel, _ObjWaitLabel;
    /// One for each place in the hand.
    std::vector<Ref<SceneObject>> _ObjSelects;
    Ref<SceneObject> _ObjMulliganButton, _ObjRemain;
    Ref<Label> _LabelRemainTime;
    Ref<SceneObject> _ObjSecondMana;

    std::vector<int> mSelectCardCIDList;
    RoutineHandle mCoRemainTime;

    FIELDS(_ObjChangeLabel, _ObjWaitLabel, _ObjSelects, _ObjMulliganButton, _ObjRemain, _LabelRemainTime,
           _ObjSecondMana);
    HANDLERS(OnClick_Mulligan);
};
