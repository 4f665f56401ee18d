#include "net/web/retry_box.h"

#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"

Ref<uMessagePopup> OpenRetryBox(uBasePopup::ResultCallback aCallback) {
    constexpr int kPanelDepth = 10;
    return _MessagePopupUtil::Show(LocalText("guide_client_error_07"), std::move(aCallback), E_POPUP_TYPE::ePR_OK,
                                   kPanelDepth);
}
