/*
 * Waits one frame, then changes to the stored scene name and clears it, so that it serves once;
 * with no name it stays.
 */
#include "frame/scene/toss_scene.h"

#include "account/player_manager.h"
#include "frame/system_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uTossScene);

Routine uTossScene::CoUpdate() {
    co_await NextFrame();
    if (std::exchange(mbIsSceneChange, true)) co_return;

    const Ref<sMGRPlayer> player = sMGRPlayer::Instance();
    if (!player->TossSceneName().empty()) sMGRSystem::Instance()->ChangeScene(player->TossSceneName());
    player->SetTossSceneName({});
}
