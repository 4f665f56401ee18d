#include "net/web/retry_box.h"

#include "frame/popup/message_popup.h"
#include "frame/strings/global_string.h"
#include "frame/system_manager.h"

namespace {

constexpr const char* kTemplate = "prefabUI/Popup/prPopupMessageBox_0614";
constexpr int kPanelDepth = 10;

}  // namespace

Ref<uMessagePopup> OpenRetryBox(Callback<void(E_POPUP_RESULT)> aCallback) {
    const auto box = sMGRSystem::Instance()->CreatePopup<uMessagePopup>(kTemplate, kPanelDepth);
    if (box) box->Initialize(LocalText("guide_client_error_07"), E_POPUP_TYPE::ePR_OK, std::move(aCallback));
    return box;
}
