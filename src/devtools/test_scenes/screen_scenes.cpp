/*
 * Holds the short actions of several separate test scenes, which share no state; each passes a
 * button press, a start or a frame on to the screen that it tries out.
 */
#include "devtools/test_scenes/screen_scenes.h"

#include "battleview/cards/card.h"
#include "events/attendance/attendance_ui.h"
#include "frame/loading/loading_img_info.h"
#include "frame/loading/loading_screen.h"
#include "frame/popup/base_popup.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uScTestBlurPopup);
REGISTER_COMPONENT(uScTestLoading);
REGISTER_COMPONENT(uScTestMart);
REGISTER_COMPONENT(uScTestCardCraft);
REGISTER_COMPONENT(uScTestAccordion);
REGISTER_COMPONENT(uSampleCard);

void uScTestBlurPopup::ShowPopup() {
    // The flag starts out true, so the first press closes the popup and turns the blur off.
    mbShow = !mbShow;
    _mBlurEffect->SetEnabled(mbShow);
    mbShow ? _popup->Open() : _popup->Close();
}

void uScTestLoading::OnUpdate() {
    // The fraction is cut off, not rounded: 0.756 becomes 75.
    sLoadingScreen::Instance()->SetLoadingProgress(static_cast<int>(_로딩바진행률 * 100));
}

void uScTestLoading::test_loading() {
    sLoadingScreen::Instance()->ResetContents();
}

Routine uScTestLoading::CoInit() {
    // The bundle comes first, and Init follows once it is loaded.
    co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(sLoadingImgInfo::kBundle);
    co_await sLoadingImgInfo::Instance()->Init();
}

void uScTestMart::OnStart() {
    mCardAnimator->Play("DailyCard_Open", 0);
}

void uSampleCard::OnStart() {
    GetComponent<uCard>()->Initialize_Tool(_iCardTID, 1);
}
