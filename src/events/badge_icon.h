// Shows one badge on a panel: as an exclamation mark, a counter or a flag.
#pragma once

#include "account/badge_types.h"
#include "platform/scene/component.h"

class Sprite;
class uDynamicImgNum;

/// The backgrounds of the counters.
struct CountBadgeColor {
    static constexpr Color SMALL = Color::FromBytes(0, 192, 212);
    static constexpr Color MIDDLE = Color::FromBytes(163, 49, 255);
    static constexpr Color LARGE = Color::FromBytes(255, 0, 12);
};

class uBadgeIcon : public Component {
public:
    /// Leaves it hidden. The extras are objects of the panel that come and go with the badge; some may be empty.
    void init(BADGE_FORM aForm, BADGE_TYPE aType, std::vector<Ref<SceneObject>> aObjExts);
    /// It shows only for a count above 0.
    void SetCnt(int aiCount);

    BADGE_TYPE BadgeType() const { return mType; }
    void SetBadgeType(BADGE_TYPE aType) { mType = aType; }
    BADGE_FORM BadgeForm() const { return mForm; }
    void SetBadgeForm(BADGE_FORM aForm) { mForm = aForm; }

private:
    void ShowForm(bool abVisible);
    void ShowWithExtras(bool abVisible);

    Ref<SceneObject> mExclamation;
    Ref<uDynamicImgNum> mImgNumCnt;  ///< Serves both counters.
    Ref<SceneObject> mObjCnt;
    Ref<Sprite> mSpriteCnt;
    Ref<SceneObject> mObjCnt_Left;
    Ref<Sprite> mSpriteCnt_Left;
    Ref<SceneObject> mFlag;

    BADGE_TYPE mType = BADGE_TYPE::MAX;
    BADGE_FORM mForm = BADGE_FORM::NONE;
    std::vector<Ref<SceneObject>> mObjExts;

    FIELDS(mExclamation, mImgNumCnt, mObjCnt, mSpriteCnt, mObjCnt_Left, mSpriteCnt_Left, mFlag);
};
