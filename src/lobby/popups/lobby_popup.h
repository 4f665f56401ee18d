// The level-up notice, and the challengers' daily notice of their ranking.
#pragma once

#include "frame/popup/base_popup.h"

class Label;
class uAlignLabel;
class uMatchGrade;

// Told when the player closes the popup. The protected destructor means it cannot be deleted
// through this interface.
class LobbyPopupManager {
public:
    virtual void CloseLobbyPopup() = 0;

protected:
    ~LobbyPopupManager() = default;
};

/// Shows the page of that index and hides the others; -1 hides all.
void ShowOnlyPage(const std::vector<Ref<SceneObject>>& aPages, int aiIndex);

class uLobbyPopup : public uBasePopup {
public:
    // The values from LEVELUP on index _mObjPopupArray: LEVELUP is 0, MY_GRADE is 1.
    NESTED_ENUM(E_LOBBY_POPUP_TYPE, NONE = -1, LEVELUP, MY_GRADE);

    void SetManager(Ref<LobbyPopupManager> aManager) { mManager = std::move(aManager); }
    void ShowLevelUpPopup(int aLevel, int aGem);
    void ShowMyGradePopup(int aRankPoint, int aRanking, int aChellPoint);
    void Onclick_Close();

    // Starts disabled, the state to which Onclick_Close returns it.
    void Init() override { SetEnabled(false); }
    bool OneTimePopup() const override { return false; }

private:
    struct LevelUp {
        Ref<Label> _LabelLevel;
        Ref<uAlignLabel> _LabelRewardGem;
        FIELDS(_LabelLevel, _LabelRewardGem);
    };
    struct MyGrade {
        Ref<Label> _LabelTitle;
        Ref<uMatchGrade> _mMatchGrade;
        FIELDS(_LabelTitle, _mMatchGrade);
    };

    void ShowPopup(E_LOBBY_POPUP_TYPE aType);

    // One page for each type, in the order of the enum; a new type needs its page at the matching
    // place.
    std::vector<Ref<SceneObject>> _mObjPopupArray;
    LevelUp _mLevelUp;
    MyGrade _mMyGrade;
    FIELDS(_mObjPopupArray, _mLevelUp, _mMyGrade);
    HANDLERS(Onclick_Close);

    // May be null; closing then tells nobody.
    Ref<LobbyPopupManager> mManager;
    // Set by ShowPopup and back to NONE on closing.
    E_LOBBY_POPUP_TYPE mCurrentPopupType = E_LOBBY_POPUP_TYPE::NONE;
};
