// A card in a hand, a list or a preview.
#pragma once

#include "battle/model/card_status.h"
#include "frame/object_pool.h"

struct uCardTemplate;

// TODO(#13): build it.
class uCard : public uObjectPoolParent<uCard> {
public:
    void Initialize_InGame(int, int, std::shared_ptr<uCardStatus>) {}
    void SetCardStatus(std::shared_ptr<uCardStatus>) {}
    void SetCardChange(int) {}
    void SetCardBack(const std::string&) {}
    int SetCardEnable(bool) { return 0; }
    void SetCollider(bool) {}
    void SetDead() {}
    void CardActionHandPos(float) {}
    void CardActionTransform(const Ref<SceneObject>&, float) {}
    void PivotActionReturn(float) {}
    const uCardTemplate* CardTemplate() const { return nullptr; }
    std::shared_ptr<uCardStatus> CardStatus() const { return nullptr; }
    int CID() const { return -1; }
    bool IsDead() const { return false; }
    bool IsEnable() const { return false; }
    void CardUpdate(float) {}
    void SetCardEnable_Mulligan(bool) {}
    void SetGrayEffect(bool) {}
    void SetCallbackClick(Callback<void(Ref<uCard>)>) {}
};
