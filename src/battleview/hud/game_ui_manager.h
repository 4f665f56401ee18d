// The battle screen: one word of `E_UI_FLAG` bits says which of its states are open, and each bit has its panel.
#pragma once

#include "battle/model/actor_status.h"
#include "battle/model/card_use.h"
#include "battleview/hud/ingame_button_ui.h"
#include "frame/constants_battle.h"
#include "platform/anim/tween.h"

class Camera;
class uBattleLogUI;
class uCard;
class uCardToolTipUI;
class uCardUI;
class uChampUI;
class uDevDiceUI;
class uDevDrawUI;
class uDevUI;
class uDiceRollUI;
class uEmotionUI;
class uEquipInfoUI;
class uInGameIntroUI;
class uMulliganUI;
class uMultiTargetUI;
class uNoticeUI;
class uShopUI;
class uTribeUI;

class sMGRGameUI : public Component {
public:
    using E_TURN_END = uIngameButtonUI::E_TURN_END;

    // Masks for `CheckUIFlag`
    static constexpr int kMulliganFlags = E_UI_FLAG::eUF_MULlIGAN | E_UI_FLAG::eUF_MULlIGAN_WAIT;
    static constexpr int kBeforeMatchFlags = E_UI_FLAG::eUF_LOADING_WAIT | E_UI_FLAG::eUF_INTRO | kMulliganFlags;
    static constexpr int kCardFlags = E_UI_FLAG::eUF_CARD_ENABLE | E_UI_FLAG::eUF_CARD_DRAG;
    static constexpr int kShopFlags = E_UI_FLAG::eUF_SHOP | E_UI_FLAG::eUF_SHOP_VIEW;

    void Initialize();
    void Clear();
    /// Closes every open state, lowest bit first.
    void SetClearUI();
    void UIUpdate(float afUpdateTime);

    // Panels and cameras

    Ref<uCardUI> GetCardUI() const { return _sCardUI; }
    Ref<uCardToolTipUI> GetCardToolTipUI() const { return _sCardToolTipUI; }
    Ref<uTribeUI> GetTribeUI() const { return _sTribeUI; }
    Ref<uShopUI> GetShopUI() const { return _sShopUI; }
    Ref<uEquipInfoUI> GetEquipInfoUI() const { return _sEquipInfoUI; }
    Ref<uDiceRollUI> GetDiceRollUI() const { return _sDiceRollUI; }
    Ref<uBattleLogUI> GetBattleLogUI() const { return _sBattleLogUI; }
    Ref<uIngameButtonUI> GetIngameButtonUI() const { return _sButtons; }
    Ref<uDevUI> GetDevUI() const { return _DevUI; }
    Ref<uDevDiceUI> GetDevDiceUI() const { return _DevDiceUI; }
    Ref<uDevDrawUI> GetDevDrawUI() const { return _DevDrawUI; }
    /// Empty for a user without a champion.
    Ref<uChampUI> GetChampUI(int aiUserID) const;
    Ref<Camera> GetUIDownCamera() const { return _UIDownCamera; }
    /// Through the pointer.
    Ray GetUICameraRay() const;
    Vector3 ScreenToUIPos(Vector3 aPos) const;

    // The flag word

    /// True when any bit of the mask is set.
    bool CheckUIFlag(int aiMask) const { return (miUIFlag & aiMask) != 0; }
    /// Opens nothing.
    void AddUIFlag(int aiMask) { miUIFlag |= aiMask; }
    /// Clears one bit and closes its panel. Several bits are only cleared.
    void DisableUIFlag(int aiUIFlag);
    bool IsCardEnable() const { return (miUIFlag & kCardFlags) == kCardFlags; }

    // Opening states. Cards, dice and the buying shop open only in the player's enabled phase.

    void SetEnalbeUI() { AddUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE); }
    void SetCardEnable(bool abIsCardEnable, bool abIsRefreshCardEnable);
    void SetCardDragEnable(bool abIsDragEnable);
    void SetWaitUI();
    void SetIntroUI(int aiChampSkinTID_Player, const std::string& astrNickName_Player, int aiRankTID_Player,
                    int aiChallengerScore_Player, int aiRanking_Player, int aiChampSkinTID_Enemy,
                    const std::string& astrNickName_Enemy, int aiRankTID_Enemy, int aiChallengerScore_Enemy,
                    int aiRanking_Enemy, Action aCallbackEnd);
    void SetMulliganUI(int aiUserID);
    void SetMulliganWaitUI(int aiUserID);
    void SetStartTurnUI();
    void SetDiceUI(int aiUserID);
    void SetDiceDisplayUI(int aiDiceNum, int aiAddDice);
    void SetDiceOneMoreUI();
    void SetNearGameEndUI();
    void SetLastTurnUI();
    void SetEmotionUI(Action aCallbackCancel);
    void SetBattleLogUI();
    void SetTribeUI(int aiUserID);
    void SetShopUI(int aiUserID);
    void SetShopUI_View(int aiUserID);
    void SetSkillCellUI(E_WARNING_MSG aWarningMsgType);
    void SetMultiTargetUI(int aiUserID, const std::vector<std::shared_ptr<uActorStatus>>& aSkillTargetList);

    // Why a card cannot be used (card_use_messages.cpp)

    void SetErrorMsg(bool abFlag, E_ERROR_MSG aErrorMsgType);
    void SetWarningMsg(bool abFlag, E_WARNING_MSG aWarningMsgType);
    static std::string GetErrorMsg(E_ERROR_MSG aErrorMsgType);
    static std::string GetWarningMsg(E_WARNING_MSG aWarningMsgType);
    /// Why a target choice ended unused: after a wrong touch, or else because nothing was within reach.
    E_ERROR_MSG GetSkillError(int aiSkillTID, bool abIsTouchUpdate) const;

    // Turns and time

    void SetTurnEndType(E_TURN_END aeTurnEndType, float afHurryUpTime = 0);
    /// Empties the button, flips the pendant, and then shows the new look.
    Routine CoChangeTurnEndType(E_TURN_END aeTurnEndType, float afHurryUpTime);
    void SetHurryUpTime(float afHurryUpTime);
    void TimeOverProcess();
    void RefreshCardEnable();
    /// Marks the player's cards, and counts the usable ones.
    int RefreshCardEnableCount();
    void SetLeftTurn(int aiCurrTurn, int aiMaxTurn, bool abIsFever);
    void SetLeftTurn();
    void SetLeftTurn_Down();
    void SetLeftTurn_Fever(bool abIsFever);
    void SetShutDownCount(bool abFlag, int aiTime);

    // Champion panels and motion

    void ChampUI_Initialize(int aiUserID, int aiChampSkinTID, const uActorStatus& aActorStatus, bool abIsPlayer);
    void ChampUI_RefreshStatus(int aiUserID, const uActorStatus& aActorStatus);
    void RefreshTribe(int aiUserID);
    void AddCardActionUpdate(const Ref<uCard>& aCard);
    void RemoveCardActionUpdate(const Ref<uCard>& aCard);
    /// Moves every card that is in motion on by that many seconds.
    void UpdateCardAction(float afUpdateTime);
    void ShowBattleLog(bool abIsShow);
    void SetBattleLogPos(float afLocalPosX);
    /// While it is on, the champion whose turn it is thinks aloud now and then.
    void SetAutoEmotionCheck(bool abFlag);
    /// The bare layout of an offline challenge.
    void SetSFGUI(bool aRight);

    void SetDevUI() { SetDevUI(!mbIsDevUI); }
    void SetDevUI(bool abFlag);
    void SetDevUpdate(bool abIsUpdate);

private:
    void ClosePart(int aiUIFlag);
    bool MayEnableCards() const;
    void OpenMulligan();
    void SetDiceDisplayDisable(float afSeconds);
    Routine CoDiceDisplayDisable(float afSeconds);
    void EndTargetChoice();
    void UpdateAutoEmotion(float afUpdateTime);

    static constexpr float mfBattleLogPosOrigin = 0, mfBattleLogPosShow = 192, mfBattleLogMoveTime = 0.2f;

    Ref<Camera> _UIUpCamera, _UIDownCamera;
    Ref<uNoticeUI> _sNoticeUI;
    Ref<uInGameIntroUI> _sIntroUI;
    /// The player's, then the opponent's.
    std::vector<Ref<uChampUI>> _sChampUIArray;
    Ref<uCardUI> _sCardUI;
    Ref<uCardToolTipUI> _sCardToolTipUI;
    Ref<uMultiTargetUI> _sMultiTargetUI;
    Ref<uMulliganUI> _sMulliganUI;
    Ref<uBattleLogUI> _sBattleLogUI;
    Ref<uTribeUI> _sTribeUI;
    Ref<uShopUI> _sShopUI;
    Ref<uEquipInfoUI> _sEquipInfoUI;
    Ref<uEmotionUI> _sEmotionUI;
    Ref<uDiceRollUI> _sDiceRollUI;
    Ref<uIngameButtonUI> _sButtons;
    Ref<Label> _LabelVersion;
    Ref<uDevUI> _DevUI;
    Ref<uDevDiceUI> _DevDiceUI;
    Ref<uDevDrawUI> _DevDrawUI;

    int miUIFlag = 0;
    std::vector<Ref<uCard>> mUpdateCardList;
    /// The copy that a frame walks, since cards leave the list as they arrive.
    std::vector<Ref<uCard>> mWalkedCardList;
    float mfBattleLogPosCurr = 0;
    Tween mBattleLogSlide;
    RoutineHandle mCoDiceDisplayDisable;
    bool mbAutoEmotionCheck = false;
    float mfAutoEmotionTime = 0;
    /// Of both players together.
    int miLeftTurnCount = -1;
    bool mbIsFever = false;
    bool mbIsDevUI = false, mbIsDevUpdate = false;

    FIELDS(_UIUpCamera, _UIDownCamera, _sNoticeUI, _sIntroUI, _sChampUIArray, _sCardUI, _sCardToolTipUI,
           _sMultiTargetUI, _sMulliganUI, _sBattleLogUI, _sTribeUI, _sShopUI, _sEquipInfoUI, _sEmotionUI, _sDiceRollUI,
           _sButtons, _LabelVersion, _DevUI, _DevDiceUI, _DevDrawUI);
};
