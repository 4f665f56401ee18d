#include "events/badge_icon.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uBadgeIcon);

void uBadgeIcon::init(BADGE_FORM aForm, BADGE_TYPE aType, std::vector<Ref<SceneObject>> aObjExts) {
    mForm = aForm;
    mType = aType;
    mObjExts = std::move(aObjExts);
    SetCnt(0);
}

void uBadgeIcon::SetCnt(int aiCount) {
    SetActive(aiCount > 0);
    for (const auto& extra : mObjExts) {
        if (extra) extra->SetActive(aiCount > 0);
    }
}
