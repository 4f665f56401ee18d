// Finding an impact's script and driving its player.
#include "battle/event_manager.h"
#include "battle/model/game_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/impact/impact_execute.h"
#include "data/static_table.h"
#include "frame/popup/message_popup_util.h"
#include "frame/sound/game_sound.h"
#include "platform/core/xml.h"
#include "platform/scene/assets.h"
#include "platform/scene/game_time.h"

namespace {

constexpr float kSoundFadeSeconds = 0.5f;

// An offset to add to an impact ID. It is 0 for no actor, for anything but a champion, and when
// the champion or its skin template is not found.
int SkinEffectType(const Ref<uActorControl>& actor) {
    if (!actor || actor->GetObjectType() != E_OBJECT_TYPE::eOT_CHAMPION) return 0;
    const auto champion = sMGRGame::Instance()->GetChampion(actor->GetObjectIndex());
    return champion && champion->ChampSkinTemplate() ? champion->ChampSkinTemplate()->mi_skin_effect_type : 0;
}

std::string ModelName(const Ref<uActorControl>& actor) {
    return actor && actor->GetModelControl() ? actor->GetModelControl()->Name() : "";
}

std::shared_ptr<uImpactEventXml> LoadScript(const std::string& resource) {
    const auto text = Resources::LoadText(resource);
    try {
        // Absent text and malformed XML both end in null, but only the malformed one is logged
        // here.
        if (text) return std::make_shared<uImpactEventXml>(*text, resource);
    } catch (const XmlError& error) {
        Debug::LogError(error.what());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<uImpactEventXml> sMGREvent::CreateImpactEventXml(int aiImpactEventID) {
    // Players of the same ID share one script object, so a change to it would show in all of them.
    if (const auto known = mImpactEventXmlDic.find(aiImpactEventID); known != mImpactEventXmlDic.end())
        return known->second;
    const uResPathTemplate* row = StaticTable::Instance()->GetResPathTemplateByInt(aiImpactEventID);
    if (!row) return nullptr;
    // Only a loaded script is stored, so a failed ID is tried again, with its popup, on the next
    // request.
    if (auto script = LoadScript(row->mstrResource)) return mImpactEventXmlDic[aiImpactEventID] = std::move(script);
    _MessagePopupUtil::ErrorMessagePopup("Impact Xml을 찾을 수 없습니다. // resPathTemplate.mstrResource : " +
                                         row->mstrResource);
    return nullptr;
}

void sMGREvent::StartImpactEvent(int aiImpactEventID, const Ref<uActorControl>& aActorControl,
                                 std::shared_ptr<uImpactDataClass> aImpactDataClass, bool abIsImpactSkin,
                                 const Action& aCallback) {
    // The callback runs on failure too, so a caller that waits for the impact can go on. The
    // result is given back first, as no player will take it over.
    const auto giveUp = [&](const std::string& message) {
        _MessagePopupUtil::ErrorMessagePopup(message);
        GiveBack(aImpactDataClass);
        aCallback();
    };
    if (aiImpactEventID < 1)
        return giveUp("Impact ID가 없습니다. // aActorControl.GetModelControl().name : " + ModelName(aActorControl));

    // ID 500 with a skin effect type of 2 looks up 502. There is no fallback to 500 if 502 has no
    // script.
    const int id = aiImpactEventID + (abIsImpactSkin ? SkinEffectType(aActorControl) : 0);
    const auto script = CreateImpactEventXml(id);
    if (!script) return giveUp("Impact Xml을 찾을 수 없습니다. // aiImpactEventID : " + ToText(id));
    StartRoutine(CoImpactEvent(script, aActorControl, std::move(aImpactDataClass), aCallback));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine sMGREvent::CoImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml, Ref<uActorControl> aActorControl,
                                 std::shared_ptr<uImpactDataClass> aImpactDataClass, Action aCallback) {
    const auto player = mImpactExecutePool.GetClassAtList();
    player->Init(aImpactEventXml, aActorControl, aImpactDataClass, aCallback);
    mImpactExecuteList.push_back(player);
    // EndImpactEvent and ClearReturn both empty the script, and either one ends this loop.
    while (player->mImpactEventXml) {
        player->ImpactUpdate(*this, Time::Delta());
        co_await NextFrame();
    }
    // The looped sounds are keyed to this player, so they must fade before it returns to the pool.
    sMGRGameSound::Instance()->PlayEffSndLoop_FadeOut(*player, kSoundFadeSeconds);
    // The result is still needed here, so ClearReturn, which gives it back, has to wait. The
    // player also stays in the list meanwhile.
    co_await CoCardDrawEvent(aImpactDataClass);

    std::erase(mImpactExecuteList, player);
    player->ClearReturn();
    // Only the last player to finish does this, so it waits while other impacts are still running.
    if (mImpactExecuteList.empty()) sMGRWorld::Instance()->RefreshBattleRotate();
}

void sMGREvent::ClearImpactExecutePool() {
    mImpactExecutePool.Clear();
}

void sMGREvent::ClearImpactExecuteList() {
    // The member list is emptied before the loop, so nothing called inside can change the list
    // being walked. The callbacks of these players are not called.
    for (const auto& player : std::exchange(mImpactExecuteList, {})) {
        sMGRGameSound::Instance()->PlayEffSndLoop_FadeOut(*player, kSoundFadeSeconds);
        player->ClearReturn();
    }
}
