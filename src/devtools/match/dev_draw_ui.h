// Lets a developer draw any card.
#pragma once

#include "devtools/match/dev_draw_slot.h"

class Grid;
class ScrollView;
class Sprite;

class uDevDrawUI : public Component {
public:
    /// After the minions come the classes 1 to 8, which are also the TIDs of their champions.
    NESTED_ENUM(E_DRAW_GROUP, eDG_NONE, eSG_MINION, eDG_WARRIOR, eSG_MAGICIAN, eSG_PALADIN, eSG_THIEF, eSG_WARLOCK,
                eSG_UNKNOWN, eSG_CUBE, eSG_LYCAN, eSG_TUTORIAL);

    void Open();
    /// Once: shows the group of the player's champion.
    void Init();
    void Clear();
    void SetDrawGroup(E_DRAW_GROUP aDrawGroupType);

    void OnClick_Minion() { SetDrawGroup(E_DRAW_GROUP::eSG_MINION); }
    void OnClick_Warrior() { SetDrawGroup(E_DRAW_GROUP::eDG_WARRIOR); }
    void OnClick_Magician() { SetDrawGroup(E_DRAW_GROUP::eSG_MAGICIAN); }
    void OnClick_Paladin() { SetDrawGroup(E_DRAW_GROUP::eSG_PALADIN); }
    void OnClick_Thief() { SetDrawGroup(E_DRAW_GROUP::eSG_THIEF); }
    void OnClick_Warlock() { SetDrawGroup(E_DRAW_GROUP::eSG_WARLOCK); }
    void OnClick_Unknown() { SetDrawGroup(E_DRAW_GROUP::eSG_UNKNOWN); }
    void OnClick_Cube() { SetDrawGroup(E_DRAW_GROUP::eSG_CUBE); }
    void OnClick_Lycan() { SetDrawGroup(E_DRAW_GROUP::eSG_LYCAN); }
    void OnClick_DevZero();
    void OnClick_Cancel() { SetActive(false); }

private:
    static constexpr int kGroups = 9;
    static constexpr Color _ColorSelectButton = Color::FromBytes(176, 247, 255);
    static constexpr Color _ColorDeselectButton = Color::FromBytes(0, 175, 196);

    void SetGroupButton(int aiIndex, bool abIsSelect);
    void SetScroll();
    void AddDevDrawSlot(const uDevDrawSlot::CardTIDs& aCardTIDs);
    /// By the keys of their names.
    static int SortScroll(int aiTID_A, int aiTID_B);
    void ClearScroll();

    std::array<Ref<Sprite>, kGroups> _SpriteGroupButtonArray;
    std::array<Ref<Label>, kGroups> _LabelGroupNameArray;
    Ref<SceneObject> _TransPool;
    Ref<ScrollView> _UIScrollView;
    Ref<Grid> _UIGrid;

    bool mbInit = false;
    E_DRAW_GROUP mDrawGroupType = E_DRAW_GROUP::eDG_NONE;
    uMGRObjPool<uDevDrawSlot> mDevDrawSlotPool;

    FIELDS(_SpriteGroupButtonArray, _LabelGroupNameArray, _TransPool, _UIScrollView, _UIGrid);
    HANDLERS(OnClick_Minion, OnClick_Warrior, OnClick_Magician, OnClick_Paladin, OnClick_Thief, OnClick_Warlock,
             OnClick_Unknown, OnClick_Cube, OnClick_Lycan, OnClick_DevZero, OnClick_Cancel);
};
