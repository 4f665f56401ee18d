// One reward as a line: the icon of its kind, and its amount or name in colour.
#pragma once

#include "frame/widgets/align_label.h"

class Sprite;
struct RewardStrData;

/// The theme's `iconLabel` element makes one.
class uIconLabel : public uAlignLabel {
public:
    /// The type is one of `E_PRODUCT_CONTENT_TYPE_NAME`. A TID without a row leaves the text as it was.
    void SetLabel(std::string_view astrType, std::string_view astrValue, std::string_view astrOpt1 = {},
                  std::string_view astrOpt2 = {});
    void SetLabel(const RewardStrData& aReward);
    void ShowIcon(bool abShow);

private:
    Ref<Sprite> _SpriteIcon;

    FIELDS(_SpriteIcon);
};
