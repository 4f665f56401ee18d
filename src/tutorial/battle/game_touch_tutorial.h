// The touch handler of offline battles. It holds the player to the script, and points at what to touch next.
#pragma once

#include "battleview/input/game_touch.h"

class sMGRGameTouch_Tutorial : public sMGRGameTouch {
public:
    stErrorMsgPack CheckSkillTarget(int aiUserID, int aiCardCID, int aiSkillTID) override;
    /// After a card's use: offers the cell buttons, if the script has a cell in mind for it.
    void SetTutorialTouch(int aiCardTID);
    void ReturnFocusCard() { SetPickCard({}); }

    /// A cell that is not on offer is ignored.
    void OnClick_Cell(int aiCellID);
    void OnClick_Cell_00() { OnClick_Cell(0); }
    void OnClick_Cell_01() { OnClick_Cell(1); }
    void OnClick_Cell_02() { OnClick_Cell(2); }
    void OnClick_Cell_03() { OnClick_Cell(3); }
    void OnClick_Cell_04() { OnClick_Cell(4); }
    void OnClick_Cell_05() { OnClick_Cell(5); }
    void OnClick_Cell_06() { OnClick_Cell(6); }
    void OnClick_Cell_07() { OnClick_Cell(7); }
    void OnClick_Cell_08() { OnClick_Cell(8); }
    void OnClick_Cell_09() { OnClick_Cell(9); }

protected:
    void TouchUpdate_Card() override;
    void SetPickCard(const Ref<uCard>& aCard) override;
    void TouchUpdate_MinionInfo() override;
    void TouchUpdate_Object() override;

private:
    void PointAtPickedCard() const;

    Ref<SceneObject> _ObjCellButtons;

    FIELDS(_ObjCellButtons);
    HANDLERS(OnClick_Cell_00, OnClick_Cell_01, OnClick_Cell_02, OnClick_Cell_03, OnClick_Cell_04, OnClick_Cell_05,
             OnClick_Cell_06, OnClick_Cell_07, OnClick_Cell_08, OnClick_Cell_09);
};
