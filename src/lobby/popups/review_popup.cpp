/*
 * Closes the popup on either answer: accepting records the review and opens the store page,
 * declining stores a cool-down time.
 */
#include "lobby/popups/review_popup.h"

#include "account/player_manager.h"
#include "data/static_table.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"

REGISTER_COMPONENT(uReviewPopup);

void uReviewPopup::OnClick_Review() {
    sMGRPlayer::SetLeaveReview(true);
    Browser::Open("market://details?id=" + Settings::Get("PackageId"));
    Close();
}

void uReviewPopup::OnClick_Cancel_Review() {
    Close();
    // With review_cool_hour at 48, this stores the local time two days ahead.
    sMGRPlayer::SetReviewTime(Clock::LocalNow().AddHours(GameValue("review_cool_hour")).ToString());
}
