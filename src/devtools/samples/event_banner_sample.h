// Fills an event banner with pictures, and tells which one was tapped.
#pragma once

#include "events/banners/event_banner.h"

class Label;

class uEventBannerSample : public Component, public EventBannerManager {
public:
    void OnStart() override;
    void OpenEvent(int aiPage) override;

private:
    Ref<uEventBanner> _Banner;
    Ref<Label> _LabelTapped;
    /// Each names a picture, and is the key of its event's name too.
    std::vector<std::string> _Events;

    FIELDS(_Banner, _LabelTapped, _Events);
};
