/*
 * Fades in, plays the video and asks for the title scene once it ends, which in turn makes the
 * system manager run the fade-out.
 */
#include "frame/scene/start_scene.h"

#include "frame/define.h"
#include "frame/system_manager.h"
#include "platform/anim/video_player.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uStartScene);

namespace {

constexpr double kLeadInSeconds = 0.3;
/// The time that the video has to get going.
constexpr double kStartUpSeconds = 1;

}  // namespace

Routine uStartScene::CoOpenAction() {
    co_await sMGRSystem::Instance()->CoFadeIn(_DEFINE::sfSceneFadeInOutTime);
}

Routine uStartScene::CoUpdate() {
    Debug::Log("Startscene play ");
    co_await Seconds(kLeadInSeconds);
    _VideoPlayer->Play();
    // `IsPlaying` may still be false just after `Play`. Without this wait the next line could end
    // the intro at once.
    co_await Seconds(kStartUpSeconds);
    co_await Until([this] { return !_VideoPlayer->IsPlaying(); });
    Debug::Log("Startscene stop");
    sMGRSystem::Instance()->ChangeScene(sMGRSystem::GetTitleSceneName());
}

Routine uStartScene::CoCloseAction() {
    co_await sMGRSystem::Instance()->CoFadeOut(_DEFINE::sfSceneFadeInOutTime);
}
