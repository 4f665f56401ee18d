// Explains a card's keywords beside it, one line for each.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;

class uCardToolTipUI : public Component {
public:
    /// The bits of `uCardTemplate::miToolTipType`, in the order in which they are listed.
    struct E_TOOLTIP_FLAG {
        static constexpr int eTF_NONE = 0, eTF_HIDE = 1 << 0, eTF_SHIELD = 1 << 1, eTF_TAUNT = 1 << 2,
                             eTF_DEAD = 1 << 3, eTF_SUMMON = 1 << 4, eTF_BACKSTAB = 1 << 5, eTF_ARRIVAL = 1 << 6,
                             eTF_DEMON = 1 << 7, eTF_PLANT = 1 << 8, eTF_FAIRY = 1 << 9, eTF_ELEMENT = 1 << 10,
                             eTF_ASSASSINS = 1 << 11, eTF_SORCERER = 1 << 12, eTF_KNIGHT = 1 << 13,
                             eTF_GOBLIN = 1 << 14, eTF_ROYAL = 1 << 15, eTF_WITCH = 1 << 16;
    };

    struct uToolTip {
        Ref<SceneObject> _Trans;
        Ref<Sprite> _SpriteBG;
        Ref<Label> _LabelToolTip;
        FIELDS(_Trans, _SpriteBG, _LabelToolTip);
    };

    /// The list hangs below the offset. Close it before opening it for another card.
    void Open(const Ref<SceneObject>& aTransCard, int aiToolTipFlag, float afOffsetX, float afOffsetY, float afDelay);
    /// Goes to the card's other side when it would leave the screen.
    void Init(const Ref<SceneObject>& aTransCard, int aiToolTipFlag, float afOffsetX, float afOffsetY);
    void SetToolTipFlag(int aiToolTipFlag);
    void Close();

private:
    Routine CoOpenDelay(Ref<SceneObject> aTransCard, int aiToolTipFlag, Vector2 aOffset, float afDelay);
    void CheckTooltip(int aiToolTipFlag, int aiBit, std::string_view astrKey, size_t& aiIndex);
    bool LeavesScreen() const;

    std::vector<uToolTip> _sToolTipArray;
    Ref<SceneObject> _TransPivot;
    float _fPaddingY = 0;

    RoutineHandle mCoOpenDelay;

    FIELDS(_sToolTipArray, _TransPivot, _fPaddingY);
};
