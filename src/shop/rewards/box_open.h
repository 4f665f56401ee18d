// Opens a box and deals out what was in it.
#pragma once

#include "net/records/product_content.h"
#include "platform/scene/component.h"

// TODO(#16): build it.
class sMGRBoxOpen : public Component {
public:
    void ShowPopupEx(const std::vector<ProductContent>& /*aContents*/, Action aOnClose, bool /*abFast*/) {
        mOnClose = std::move(aOnClose);
        SetActive(true);
    }
    void SetBoxGradeIdx(int /*aiIndex*/) {}
    void SetCardBack(const std::string& /*astrSprite*/) {}
    void SetRemainCnt(int /*aiCount*/) {}
    bool isReadyToClose() const { return true; }
    void btClose() {
        SetActive(false);
        std::exchange(mOnClose, {})();
    }

private:
    Action mOnClose;
};
