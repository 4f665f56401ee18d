#include "net/web/retry_box.h"

#include "frame/popup/message_popup_util.h"
#include "frame/scene/scene_names.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"

// Whatever waits for the server may be holding the fade or a tutorial's input lock, and the box must work through both.
Ref<uMessagePopup> OpenRetryBox(uBasePopup::ResultCallback aCallback) {
    constexpr int kPanelDepth = 10, kDepthAboveFade = 9150;
    const bool veiled = sMGRSystem::Check() && sMGRSystem::Instance()->IsFadeShown();
    const auto box = _MessagePopupUtil::Show(LocalText("guide_client_error_07"), std::move(aCallback),
                                             E_POPUP_TYPE::ePR_OK, veiled ? kDepthAboveFade : kPanelDepth);
    if (box) box->Object()->SetLayerWithChildren(Layers::Index(kTutorialLayer));
    return box;
}
