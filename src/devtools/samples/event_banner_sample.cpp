#include "devtools/samples/event_banner_sample.h"

#include "frame/strings/local_text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uEventBannerSample);

void uEventBannerSample::OnStart() {
    _Banner->SetManager(this);
    _Banner->Init(_Events);
}

void uEventBannerSample::OpenEvent(int aiPage) {
    _LabelTapped->SetText(LocalText(_Events.at(aiPage)));
}
