/*
 * Shows or hides a badge together with its extras, in the form chosen for it. init stores the form
 * and leaves the badge hidden; SetCnt then decides by the count whether it appears. Both go
 * through ShowForm, which reads mForm anew, so a form changed in between takes effect at the next
 * SetCnt.
 */
#include "events/badge_icon.h"

#include "frame/widgets/dynamic_img_num.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uBadgeIcon);

namespace {

// Ties a counting form to its side and background colour. A new counting form needs a row here, or
// it is treated as showing no number.
struct Counter {
    BADGE_FORM form;
    bool isLeft;
    Color color;
};

constexpr Counter kCounters[] = {
    {BADGE_FORM::COUNT_S, false, CountBadgeColor::SMALL},      {BADGE_FORM::COUNT_M, false, CountBadgeColor::MIDDLE},
    {BADGE_FORM::COUNT_L, false, CountBadgeColor::LARGE},      {BADGE_FORM::COUNT_S_LEFT, true, CountBadgeColor::SMALL},
    {BADGE_FORM::COUNT_M_LEFT, true, CountBadgeColor::MIDDLE}, {BADGE_FORM::COUNT_L_LEFT, true, CountBadgeColor::LARGE},
};

/// Null for a form that shows no count.
const Counter* CounterOf(BADGE_FORM aForm) {
    const Counter* counter = std::ranges::find(kCounters, aForm, &Counter::form);
    return counter == std::end(kCounters) ? nullptr : counter;
}

}  // namespace

void uBadgeIcon::init(BADGE_FORM aForm, BADGE_TYPE aType, std::vector<Ref<SceneObject>> aObjExts) {
    mForm = aForm;
    mType = aType;
    mObjExts = std::move(aObjExts);
    ShowForm(true);
    ShowWithExtras(false);
}

void uBadgeIcon::SetCnt(int aiCount) {
    ShowWithExtras(aiCount > 0);
    ShowForm(aiCount > 0);
    // COUNT_M_LEFT with a count of 5 writes 5 and tints the left background MIDDLE. A count of 0
    // is still written, though the badge is hidden by then.
    if (const Counter* counter = CounterOf(mForm)) {
        mImgNumCnt->SetDImgNumValue(aiCount, false);
        (counter->isLeft ? mSpriteCnt_Left : mSpriteCnt)->SetColor(counter->color);
    }
}

void uBadgeIcon::ShowForm(bool abVisible) {
    // Null when hiding as well, so the counter objects below switch off without a test of their
    // own.
    const Counter* counter = abVisible ? CounterOf(mForm) : nullptr;
    mExclamation->SetActive(abVisible && mForm == BADGE_FORM::EXCLAMATION);
    mFlag->SetActive(abVisible && mForm == BADGE_FORM::FLAG);
    mObjCnt->SetActive(counter && !counter->isLeft);
    mObjCnt_Left->SetActive(counter && counter->isLeft);
    mImgNumCnt->SetActive(counter != nullptr);
}

void uBadgeIcon::ShowWithExtras(bool abVisible) {
    SetActive(abVisible);
    for (const auto& extra : mObjExts) {
        if (extra) extra->SetActive(abVisible);
    }
}
