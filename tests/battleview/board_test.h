// The fixture for tests of the board: the world manager with the island stage, and no interface or server.
#pragma once

#include "battle/model/game_manager.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "tests/support/game_test.h"

// The constructor builds the scene and finds the world manager; the cells come with LoadStage, so
// call that before CellPos, which uses the cell unchecked.
class BoardTest : public GameTest {
protected:
    explicit BoardTest(AppOptions options = {}) : GameTest(std::move(options)) {
        OpenBundle("stage/stage_001");
        // The game manager is disabled but has to exist, because LoadStage sets the player's id
        // through its Instance.
        const auto root = Build(R"(<object name="Battle">
              <sMGRGame enabled="false"/><sMGRCardWorld/><object name="Board" template="battle/prBoard"/>
            </object>)");
        mWorld = root->GetComponentInChildren<sMGRWorld>();
    }

    /// By default cells 2 and 7 are bushes.
    void LoadStage(int playerUserID = 0, std::vector<int> cellTypes = {1, 1, 2, 1, 1, 1, 1, 2, 1, 1}) {
        sMGRGame::Instance()->SetPlayerUserID(playerUserID);
        const RoutineHandle load = Start(mWorld->CoLoadStageAssetBundle(playerUserID, "stage/stage_001", "sc_stage_001",
                                                                        std::move(cellTypes), true));
        // A failed assertion leaves LoadStage only; the constructor or test that called it carries
        // on.
        ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
        Step();
    }

    Vector3 CellPos(int id) const { return mWorld->GetCell(id)->Trans()->Position(); }
    int LiveEffects() const { return mWorld->Object()->Find("Effects")->ChildCount(); }

    Ref<sMGRWorld> mWorld;
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << "is at " << arg.x << " " << arg.y << " " << arg.z;
    // Positions come from float arithmetic, so a distance under 0.01 counts as equal.
    return glm::distance(arg, expected) < 0.01f;
}
