// Shows one badge on a panel.
#pragma once

#include "account/badge_types.h"
#include "platform/scene/component.h"

// TODO(#8): the forms and the count.
class uBadgeIcon : public Component {
public:
    void init(BADGE_FORM aForm, BADGE_TYPE aType, std::vector<Ref<SceneObject>> aObjExts);
    void SetCnt(int aiCount);
    BADGE_TYPE BadgeType() const { return mType; }
    BADGE_FORM BadgeForm() const { return mForm; }

private:
    BADGE_TYPE mType = BADGE_TYPE::MAX;
    BADGE_FORM mForm = BADGE_FORM::NONE;
    std::vector<Ref<SceneObject>> mObjExts;
};
