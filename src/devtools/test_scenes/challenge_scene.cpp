/*
 * Adds the challenge's scene to the test scene, then has the in-game tutorial start a scripted
 * pilot battle in the chosen mode.
 */
#include "devtools/test_scenes/challenge_scene.h"

#include "frame/scene/scene_names.h"
#include "platform/scene/registry.h"
#include "tutorial/tutorial_in_game.h"

REGISTER_COMPONENT(uScTestSFG);

Routine uScTestSFG::CoStart() {
    co_await Scenes::Load(DF_SCENE_NAME::SFG, LoadMode::Additive);
    // An unknown mode must not reach the script.
    if (!IsEnumMember(_ModeIdx)) co_return;
    const auto script = sMGRTutorial_InGame::Instance();
    script->Initialize(E_MATCHING_TYPE::eMT_SFG_PILOT);
    script->Execute_LoadBattle(ToInt(_ModeIdx), "SFG_Script_01.txt");
}
