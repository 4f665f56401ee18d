#include "tutorial/tutorial_manager.h"

#include "frame/start_setting.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRTutorial);

void sMGRTutorial::Initialized(Ref<UiCamera> aCamera) {
    _mUICamera = std::move(aCamera);
    bSkipTuto = sStartSetting::isSkipTuto();
}

void sMGRTutorial::LoadActionList(const std::string&) {
    // TODO(#14): load the script.
}
