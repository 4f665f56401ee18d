// The fixture for tests of actors: the board, with the models' bundles open. The local player is user 0.
#pragma once

#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "platform/render/renderer.h"
#include "tests/battleview/board_test.h"

class ActorTest : public BoardTest {
protected:
    static constexpr int kBrakka = 101, kLionAldric = 302, kGuard = 20010010, kQueen = 20010270;

    explicit ActorTest(AppOptions options = {}) : BoardTest(std::move(options)) {
        OpenBundle("model/champions");
        OpenBundle("model/minions");
        LoadStage();
    }

    Ref<uChampControl> AddChampion(int userID, int cellID, int skin = kBrakka) {
        mWorld->CreateChampion("Someone", userID, skin, cellID, userID == 0);
        return mWorld->GetChampControl(userID);
    }
    /// Where an actor stands that has the cell to itself.
    Vector3 StandPos(int cellID) const { return CellPos(cellID) + kUp * _DEFINE::sfCellActorY; }
    static Ref<Renderer> FirstMesh(const Ref<uActorControl>& actor) {
        return actor->GetModelControl()->Object()->GetComponentInChildren<Renderer>();
    }
};
