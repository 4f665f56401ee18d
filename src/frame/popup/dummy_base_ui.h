// The base of every panel: it fades, shows its badges and follows the language.
#pragma once

#include "frame/strings/language_followers.h"
#include "frame/strings/local_text.h"
#include "platform/anim/tween.h"

class Collider;
class Panel;
class uBadgeIcon;
enum class BADGE_FORM : int32_t;
enum class BADGE_TYPE : int32_t;

NAMED_ENUM(UITYPE, LOGIN, BATTLE, MART, CHAMPDISPLAY, DECK_EDIT, BUFFLIST, NAVIGATOR, PERSONAL_INFO, RANK_INFO,
           ACHIEVEMENT, ATTENDANCE, REWARD_CHART, DAILY_PRIZE, DAILY_QUEST, HIGH_GROWTH, DICEROLL, MULLIGUN, GAME_SHOP,
           CHAMP, EQUIP_INFO, TRIBE_INFO, POPUP);

class uDummyBaseUI : public uGSKEY_Parent {
public:
    /// Where the panel shows a badge.
    struct BadgeUIData {
        Ref<SceneObject> _mPos;
        /// Shown and hidden with it.
        std::vector<Ref<SceneObject>> _mObjExts;
        BADGE_FORM _mForm{};
        BADGE_TYPE _mType{};

        FIELDS(_mPos, _mObjExts, _mForm, _mType);
    };

    virtual UITYPE UIType() const = 0;
    void OnCreate() override;
    virtual void UpdateBadge();
    virtual void FadeIn(float time);
    /// Ends in `Close`.
    virtual void FadeOut(float time);
    virtual void Open();
    virtual void Init() {}
    virtual void Close() {}

    bool isFade() const { return tweenFadeInOut.IsAlive(); }
    void OnPress(bool) {}

protected:
    /// Both are those of the panel's own object unless the template names others.
    OptionalRef<Panel> _mBasePanel;
    OptionalRef<Collider> _mBoxColl;
    Tween tweenFadeInOut;
    std::vector<Ref<uBadgeIcon>> _mBadgeList;

private:
    void CreateBadge(const BadgeUIData& aData);
    void PrepareFade(bool abTouchable);
    Tween FadeTo(float afAlpha, float afSeconds) const;
    void _EndofFadeIn();
    void _EndofFadeOut();

    std::vector<BadgeUIData> _mBadgeDatas;

    FIELDS(_mBasePanel, _mBoxColl, _mBadgeDatas);
};
