#include "devtools/sign_in/login_test_log.h"

#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"

REGISTER_COMPONENT(uLoginTestLogSlot);
REGISTER_COMPONENT(uLoginTestUI);

void uLoginTestLogSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    if (const auto line = std::dynamic_pointer_cast<LoginTestLogContent>(aData)) _mInputLog->SetText(line->_mLog);
}
