/*
 * Fills the two sides of the introduction with each player's champion picture, name and rank, then
 * plays one animation and gives the caller's callback to the routine that waits for its end. Both
 * sides go through the same two static helpers, which touch nothing but the widgets they are
 * handed. A row that is not found does not stop the introduction; it costs only the picture or the
 * emblem.
 */
#include "battleview/panels/in_game_intro_ui.h"

#include "account/match_grade.h"
#include "data/static_table.h"
#include "frame/define.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uInGameIntroUI);

void uInGameIntroUI::Initialize(int aiChampSkinTID_Player, const std::string& astrNickName_Player, int aiRankTID_Player,
                                int aiChallengerScore_Player, int aiRanking_Player, int aiChampSkinTID_Enemy,
                                const std::string& astrNickName_Enemy, int aiRankTID_Enemy, int aiChallengerScore_Enemy,
                                int aiRanking_Enemy, Action aCallbackEnd) {
    SetActive(true);
    SetIntroChampSlot(_sChampSlotPlayer, aiChampSkinTID_Player, astrNickName_Player);
    SetRankUI(*_sChampSlotPlayer._sMatchGrade, aiRankTID_Player, aiChallengerScore_Player, aiRanking_Player);
    SetIntroChampSlot(_sChampSlotEnemy, aiChampSkinTID_Enemy, astrNickName_Enemy);
    SetRankUI(*_sChampSlotEnemy._sMatchGrade, aiRankTID_Enemy, aiChallengerScore_Enemy, aiRanking_Enemy);
    StartRoutine(_DEFINE::CoCheckAniEnd(_Animator, "InGame_Intro", std::move(aCallbackEnd)));
}

void uInGameIntroUI::SetIntroChampSlot(const uIntroChampSlot& aSlot, int aiChampSkinTID,
                                       const std::string& astrNickName) {
    const auto* skin = FindRow<uSkinTemplate>(aiChampSkinTID);
    // Without a row the name is set to empty, so that no picture from an earlier call remains.
    aSlot._SpriteChamp->SetSpriteName(skin ? skin->ms_image_big : "");
    aSlot._LabelName->SetText(astrNickName);
    // `Initialize` is given no guild, so this part is off on both sides.
    aSlot._ObjGuild->SetActive(false);
}

void uInGameIntroUI::SetRankUI(uMatchGrade& aMatchGrade, int aiRankTID, int aiChallengerScore, int aiRanking) {
    const auto* rank = FindRow<uRankTemplate>(aiRankTID);
    // `SetRank` needs the type and tier from the row, so without one the emblem is hidden instead.
    if (!rank) return aMatchGrade.SetActive(false);
    aMatchGrade.SetRank(rank->mi_rank_type, rank->mi_rank_tier, 0, 0, aiChallengerScore, aiRanking);
}
