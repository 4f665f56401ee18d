// The scene `box_gallery`: the earlier box opening with sample contents, over and over.
#include "platform/scene/registry.h"
#include "shop/rewards/box_open_old.h"

class uBoxGallery : public Component {
public:
    void OnStart() override { ShowBox(); }

private:
    void ShowBox() {
        _mBox->ShowPopupEx(sMGRBoxOpen_old::RewardPopupType::Box, 0,
                           std::make_shared<std::vector<ProductContent>>(_mContents), {this, &uBoxGallery::ShowBox});
    }

    Ref<sMGRBoxOpen_old> _mBox;
    std::vector<ProductContent> _mContents;

    FIELDS(_mBox, _mContents);
};

REGISTER_COMPONENT(uBoxGallery);
