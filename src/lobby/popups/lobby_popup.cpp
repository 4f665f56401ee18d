/*
 * Runs one popup that has a page for each kind of notice. A Show method opens it, turns on its
 * page and then fills in the values; closing hides the pages before telling the manager.
 */
#include "lobby/popups/lobby_popup.h"

#include "account/match_grade.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/align_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uLobbyPopup);

void ShowOnlyPage(const std::vector<Ref<SceneObject>>& aPages, int aiIndex) {
    for (int i = 0; i < std::ssize(aPages); ++i) aPages[i]->SetActive(i == aiIndex);
}

void uLobbyPopup::ShowPopup(E_LOBBY_POPUP_TYPE aType) {
    Open();
    ShowOnlyPage(_mObjPopupArray, ToInt(aType));
    mCurrentPopupType = aType;
}

void uLobbyPopup::ShowLevelUpPopup(int aLevel, int aGem) {
    ShowPopup(E_LOBBY_POPUP_TYPE::LEVELUP);
    _mLevelUp._LabelLevel->SetText(Format("Lv.{0}", aLevel));
    _mLevelUp._LabelRewardGem->SetText(ToText(aGem));
}

void uLobbyPopup::ShowMyGradePopup(int aRankPoint, int aRanking, int aChellPoint) {
    ShowPopup(E_LOBBY_POPUP_TYPE::MY_GRADE);
    // Mind the order: SetRankPoint takes the chell points before the ranking, this method the
    // ranking first.
    _mMyGrade._mMatchGrade->SetRankPoint(aRankPoint, aChellPoint, aRanking);
    _mMyGrade._LabelTitle->SetText(LocalText("popup_today_ranking_info", aRanking));
}

void uLobbyPopup::Onclick_Close() {
    Close();
    mCurrentPopupType = E_LOBBY_POPUP_TYPE::NONE;
    // The type is NONE by now, which is -1 and matches no index.
    ShowOnlyPage(_mObjPopupArray, ToInt(mCurrentPopupType));
    if (mManager) mManager->CloseLobbyPopup();
    SetEnabled(false);
}
