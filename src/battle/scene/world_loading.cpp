// What a battle opens and makes in advance, behind the loading screen.
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/scene/world_scene.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/impact/impact_event.h"
#include "data/static_table.h"
#include "frame/loading/loading_screen.h"
#include "frame/sound/game_sound.h"
#include "frame/sound/instant_sound.h"
#include "frame/strings/global_string.h"
#include "net/cdn/asset_bundle_manager.h"

namespace {

constexpr const char* kChallengeStage = "stage_001_sfg";
constexpr float kMusicFadeSeconds = 2, kFullBarSeconds = 0.2f;
constexpr int kPreloadedCards = 6;
/// A skill that brings another card into play.
constexpr int kSkillWithOwnCard = 2059;

constexpr const char* kSystemEffects[] = {
    "effect_shop_open",        "effect_summon_player",     "effect_summon_enemy",       "effect_move_target",
    "effect_unit_dead",        "effect_mark_blue",         "effect_mark_red",           "effect_gold_acquire",
    "effect_headquarter",      "effect_select_cell_home",  "effect_select_cell_normal", "effect_race_player",
    "effect_flag_hide_player", "effect_flag_hide_enemy",   "effect_flag_stun",          "effect_flag_immune",
    "effect_flag_shield",      "effect_flag_shield_break", "effect_flag_taunt",         "effect_flag_buff",
    "effect_flag_debuff",      "effect_flag_aura",         "effect_gimmmick_player",    "effect_gimmmick_enemy"};

uInGameSceneValue& Match() {
    return sMGRPlayer::Instance()->GetInGameSceneValue();
}

void SetProgress(int percent) {
    if (sLoadingScreen::Check()) sLoadingScreen::Instance()->SetLoadingProgress(percent);
}

/// The name comes from the server and goes into a path.
std::string SafeStageName(const std::string& name) {
    const auto allowed = [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); };
    if (!name.empty() && std::ranges::all_of(name, allowed)) return name;
    Debug::LogError("uWorldScene // bad stage name : " + name);
    return uInGameSceneValue::kDefaultStage;
}

int EffectTypeOf(int skinTID) {
    const auto* skin = FindRow<uSkinTemplate>(skinTID);
    return skin ? skin->mi_skin_effect_type : 0;
}

}  // namespace

Routine uWorldScene::CoLoadRecorded(std::string astrBundleName) {
    co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(astrBundleName,
                                                                   {this, &uWorldScene::AddLoadAssetBundleName});
}

Routine uWorldScene::CoLoading() {
    constexpr std::pair<int, const char*> kLastingBundles[] = {
        {0, "sound/sound_ui"}, {5, "sound/sound_music"}, {10, "ui/cardillust"}};
    for (const auto& [progress, bundle] : kLastingBundles) {
        SetProgress(progress);
        co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(bundle);
    }
    sMGRGameSound::Instance()->Load(E_RESOURCE_LOAD_TYPE::eRL_ASSETBUNDLE, false);
    sInstantSound::Fadeout(kMusicFadeSeconds);

    const uInGameSceneValue& value = Match();
    sMGRGame::Instance()->SetPlayerUserID(value.mPlayerInfo.miUserID);
    const std::string stage = SafeStageName(value.mstrStageSceneName);
    if (stage == kChallengeStage)
        Debug::LogSFG("---------------------------------------------- Scene : stage_001_sfg ---------------");
    const std::string bundle = "stage/" + (stage == kChallengeStage ? uInGameSceneValue::kDefaultStage : stage);
    SetProgress(15);
    co_await CoLoadRecorded(bundle);
    SetProgress(30);
    co_await sMGRWorld::Instance()->CoLoadStageAssetBundle(value.mPlayerInfo.miUserID, bundle, "sc_" + stage,
                                                           value.mCellTypeList, false);
    if (!Scenes::IsLoaded("sc_" + stage)) co_return;

    SetProgress(45);
    co_await CoAssetBundleLoading();
    PreLoading(value);
    mbIsLoaded = value.meBattleLoadType == E_BATTLE_LOAD::eBL_RECONNECT ? GameLoading_Reconnection(value)
                                                                        : GameLoading_Start(value);
    SetProgress(100);
}

Routine uWorldScene::CoAssetBundleLoading() {
    if (Match().mPlayerInfo.mDeckList.empty() && Match().mEnemyInfo.mDeckList.empty()) {
        co_await CoAssetBundleLoading_All();
    } else {
        co_await CoAssetBundleLoading_System();
        SetProgress(40);
        co_await CoAssetBundleLoading_Model(true);
        SetProgress(60);
        co_await CoAssetBundleLoading_Model(false);
        SetProgress(80);
        co_await CoAssetBundleLoading_EffectSound();
    }
    SetProgress(100);
    co_await Seconds(kFullBarSeconds);
}

Routine uWorldScene::CoAssetBundleLoading_All() {
    const auto names = AssetBundleManager::GetAllAssetBundles().value_or(std::vector<std::string>());
    for (size_t i = 0; i < names.size(); ++i) {
        SetProgress(45 + static_cast<int>(60.f / static_cast<float>(names.size()) * static_cast<float>(i)));
        co_await CoLoadRecorded(names[i]);
    }
}

Routine uWorldScene::CoAssetBundleLoading_System() {
    if (const auto* hidden = FindRow<uCardTemplate>(sMGRCardWorld::kHiddenMinionTID))
        co_await CoLoadRecorded(hidden->mstrAssetBundle);
}

Routine uWorldScene::CoAssetBundleLoading_Model(bool abIsPlayer) {
    uPlayerInfo& info = abIsPlayer ? Match().mPlayerInfo : Match().mEnemyInfo;
    for (const int tid : {info.miChampSkinTID, info.miDiceSkinTID}) {
        if (const auto* skin = FindRow<uSkinTemplate>(tid)) {
            co_await CoLoadRecorded(skin->mstrAssetBundle);
        } else {
            Debug::LogError(Format("uWorldScene // unknown skin : {0}", tid));
        }
    }
    std::set<int> derived;
    for (size_t i = 0; i < info.mDeckList.size(); ++i) {
        const auto* card = FindRow<uCardTemplate>(info.mDeckList[i]);
        if (card && E_CARD_TYPE::CheckMinion(card->miCardType)) co_await CoLoadRecorded(card->mstrAssetBundle);
        const auto* skill =
            card && E_CARD_TYPE::CheckSkill(card->miCardType) ? FindRow<uSkillTemplate>(card->miTID) : nullptr;
        if (!skill || skill->miSkillType != kSkillWithOwnCard) continue;
        const int tid = skill->miopt_val_0 + EffectTypeOf(info.miChampSkinTID);
        if (derived.insert(tid).second) info.mDeckList.push_back(tid);
    }
}

Routine uWorldScene::CoAssetBundleLoading_EffectSound() {
    co_await CoLoadRecorded(sMGRGlobalString::GetCurLangIdx() == E_LANGUAGE_MODE::eLM_KR ? "sound/sound_kr"
                                                                                         : "sound/sound_en");
    co_await CoLoadRecorded("sound/sound_effect");
}

void uWorldScene::PreLoading(const uInGameSceneValue& aValue) {
    PreLoading_System();
    PreLoading_Deck(aValue.mPlayerInfo.miChampSkinTID, aValue.mPlayerInfo.mDeckList);
    PreLoading_Deck(aValue.mEnemyInfo.miChampSkinTID, aValue.mEnemyInfo.mDeckList);
    sMGRGame::Instance()->UI()->GetCardUI()->PreLoadingCard(kPreloadedCards);
}

void uWorldScene::PreLoading_System() {
    for (const char* alias : kSystemEffects) {
        if (const auto* row = StaticTable::Instance()->GetResPathTemplateByStr(alias))
            sMGRWorld::Instance()->PreLoadingEffect(row->mstrResource);
    }
}

void uWorldScene::PreLoading_Deck(int aiChampSkinTID, const std::vector<int>& aDeckList) {
    const int effectType = EffectTypeOf(aiChampSkinTID);
    for (const int tid : aDeckList) {
        const auto* card = FindRow<uCardTemplate>(tid);
        const auto* skill = FindRow<uSkillTemplate>(tid);
        if (card && E_CARD_TYPE::CheckSkill(card->miCardType)) {
            PreLoading_ImpactXml(tid, effectType);
            if (skill && skill->miDeploy > 0) PreLoading_ImpactXml(skill->miDeploy, effectType);
        } else if (card && E_CARD_TYPE::CheckMinion(card->miCardType)) {
            int normal = -1, summon = -1;
            sMGRWorld::Instance()->PreLoadingMinion(card->mstrAssetBundle, card->mstrAssetName,
                                                    card->mstrPetAssetBundle, card->mstrPetAssetName, normal, summon);
            if (normal != -1) PreLoading_ImpactXml(normal, 0);
            if (summon != -1) PreLoading_ImpactXml(summon, 0);
            if (skill && StaticTable::Instance()->CheckResPathTemplateByInt(tid)) PreLoading_ImpactXml(tid, 0);
        }
    }
}

void uWorldScene::PreLoading_ImpactXml(int aiImpactID, int aiSkinEffectType) {
    const auto script = sMGREvent::Instance()->CreateImpactEventXml(aiImpactID + aiSkinEffectType);
    if (!script) return;
    PreLoading_ImpactXmlEvent(script->_ImpactReadyEventList);
    PreLoading_ImpactXmlEvent(script->_ImpactEventList);
    PreLoading_ImpactXmlEvent(script->_ImpactEndEventList);
}

void uWorldScene::PreLoading_ImpactXmlEvent(const std::vector<uImpactEvent>& aEventList) {
    using enum E_IMPACT_EVENT;
    for (const uImpactEvent& event : aEventList) {
        if (event._StrArray.empty()) continue;
        const std::string& name = event._StrArray[0];
        switch (event._EventType) {
            case eIE_EFFECT:
            case eIE_EFFECT_FLYING:
            case eIE_EFFECT_SPLINEMOVE:
            case eIE_PET_EFFECT:
            case eIE_PET_EFFECT_FLYING: sMGRWorld::Instance()->PreLoadingEffect(name); break;
            case eIE_SOUND: sMGRGameSound::Instance()->PreLoading_InGameAudio(name, E_SOUNDTYPE::eST_EFFECT); break;
            case eIE_VOICE: sMGRGameSound::Instance()->PreLoading_InGameAudio(name, E_SOUNDTYPE::eST_VOICE); break;
            default: break;
        }
    }
}
