// Lays out both hands and the information cards.
#pragma once

#include "battle/model/card_use.h"
#include "platform/scene/component.h"

class uCard;

// TODO(#13): build it.
class uCardUI : public Component {
public:
    void PreLoadingCard(int) {}
    Ref<uCard> CreateCard(int) { return {}; }
    void RemoveCard(const Ref<uCard>&, bool) {}
    Ref<SceneObject> GetCardPosTrans_Hand(int, int, int) const { return {}; }
    Ref<SceneObject> GetCardPosTrans_Mulligan() const { return {}; }
    Ref<SceneObject> GetCardPosTrans_Side() const { return {}; }
    void RefreshHandCardPos(int, const std::vector<Ref<uCard>>&, E_CARD_PHASE, bool, const Ref<uCard>&) {}
    void Init() {}
    Ref<SceneObject> GetCardPosTrans_Side(Vector3) const { return {}; }
    void SetCardUse_Gimmick(int, int, int, Vector3) {}
    void ClearCardUse() {}
    void Clear() {}
};
