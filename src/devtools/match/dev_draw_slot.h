// A row of five cards in the developer's draw panel.
#pragma once

#include <array>

#include "frame/object_pool.h"

class Label;

class uDevDrawSlot : public uObjectPoolParent<uDevDrawSlot> {
public:
    static constexpr int kButtons = 5, kNoCard = -1;
    using CardTIDs = std::array<int, kButtons>;

    void Init(const CardTIDs& aCardTIDs);
    /// Hides the button unless the TID is above 0.
    void SetButton(int aiIndex, int aiCardTID);
    /// Asks only in the player's turn.
    static void DevDraw(int aiCardTID);
    void Remove();

    void OnClick_Card_01() { DevDraw(miCardTIDArray[0]); }
    void OnClick_Card_02() { DevDraw(miCardTIDArray[1]); }
    void OnClick_Card_03() { DevDraw(miCardTIDArray[2]); }
    void OnClick_Card_04() { DevDraw(miCardTIDArray[3]); }
    void OnClick_Card_05() { DevDraw(miCardTIDArray[4]); }

private:
    std::array<Ref<SceneObject>, kButtons> _ObjButtonArray;
    std::array<Ref<Label>, kButtons> _LabelButtonArray;

    CardTIDs miCardTIDArray{};

    FIELDS(_ObjButtonArray, _LabelButtonArray);
    HANDLERS(OnClick_Card_01, OnClick_Card_02, OnClick_Card_03, OnClick_Card_04, OnClick_Card_05);
};
