/*
 * Turns error and warning codes into localized text for the notice panel, and works out which
 * error code fits a skill that is being aimed. One table maps codes to text keys, the other maps a
 * skill's side and kind of target to a pair of codes. GetSkillError looks at the UI flags first
 * and at the skill's row second, and its result can go straight to SetErrorMsg, which finds the
 * text through GetErrorMsg. A code without an entry yields empty text, so eEM_NONE needs no
 * special case.
 */
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/notice_ui.h"
#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"

namespace {

using enum E_ERROR_MSG;

// Searched from the top, and the first match wins, so a second entry for the same code would have
// no effect.
constexpr std::pair<E_ERROR_MSG, std::string_view> kErrorKeys[] = {
    {eEM_ERROR, "버그입니다. 프로그래머에게 문의 하세요."},
    {eEM_TUTORIAL, "tutorial_unablecard_001"},
    {eEM_MORE_MANA, "guide_more_mana"},
    {eEM_MORE_GOLD, "guide_more_gold"},
    {eEM_CELL_MINION, "guide_cell_minion"},
    {eEM_TARGET_ALL, "guide_target_all_character"},
    {eEM_TARGET_ALL_CHAMP, "guide_target_all_champ"},
    {eEM_TARGET_ALL_MINION, "guide_target_all_minion"},
    {eEM_TARGET_ENEMY, "guide_target_enemy"},
    {eEM_TARGET_ENEMY_CHAMP, "guide_target_enemy_champ"},
    {eEM_TARGET_ENEMY_MINION, "guide_target_enemy_minion"},
    {eEM_TARGET_ALLY, "guide_target_ally"},
    {eEM_TARGET_ALLY_MINION, "guide_target_ally_minion"},
    {eEM_TARGET_ALLY_CHAMP, "guide_target_ally_champ"},
    {eEM_TARGET_MY_MINION, "guide_target_my_minion"},
    {eEM_RANGE_ALL_MINION, "guide_dist_all_minion"},
    {eEM_RANGE_ENEMY, "guide_dist_enemy"},
    {eEM_RANGE_ENEMY_CHAMP, "guide_dist_enemy_champ"},
    {eEM_RANGE_ENEMY_MINION, "guide_dist_enemy_minion"},
    {eEM_RANGE_ALLY, "guide_dist_ally"},
    {eEM_RANGE_ALLY_CHAMP, "guide_dist_ally_champ"},
    {eEM_RANGE_ALLY_MINION, "guide_dist_ally_minion"},
    {eEM_SELECT_CELL, "guide_select_cell"},
    {eEM_PASS_HOME_CELL, "guide_pass_home_cell"},
    {eEM_ACTOR_SELECT_CANCEL, "guide_select_cancel"},
};

/// Whom a skill can pick, as its row codes it.
constexpr int kBothSides = 30, kAllies = 31, kEnemies = 32;
// Compared with misel_champ, while the side codes above are compared with misel_friend.
constexpr int kAnyone = 50, kChampions = 51, kMinions = 52;

// One skill type has two messages: one for touching the wrong thing, one for having nothing to
// pick within reach.
struct TargetErrors {
    int side, kind;
    E_ERROR_MSG wrongTouch, noneInReach;
};

// Holds one row for each of the nine pairs of side and kind. For both sides with anyone or with
// champions, the second code is eEM_NONE, so no message is given when nothing is in reach.
constexpr TargetErrors kTargetErrors[] = {
    {kEnemies, kAnyone, eEM_TARGET_ENEMY, eEM_RANGE_ENEMY},
    {kEnemies, kChampions, eEM_TARGET_ENEMY_CHAMP, eEM_RANGE_ENEMY_CHAMP},
    {kEnemies, kMinions, eEM_TARGET_ENEMY_MINION, eEM_RANGE_ENEMY_MINION},
    {kAllies, kAnyone, eEM_TARGET_ALLY, eEM_RANGE_ALLY},
    {kAllies, kChampions, eEM_TARGET_ALLY_CHAMP, eEM_RANGE_ALLY_CHAMP},
    {kAllies, kMinions, eEM_TARGET_ALLY_MINION, eEM_RANGE_ALLY_MINION},
    {kBothSides, kAnyone, eEM_TARGET_ALL, eEM_NONE},
    {kBothSides, kChampions, eEM_TARGET_ALL_CHAMP, eEM_NONE},
    {kBothSides, kMinions, eEM_TARGET_ALL_MINION, eEM_RANGE_ALL_MINION},
};

}  // namespace

// The sound belongs to showing a message; hiding one is silent. Callers that hide pass eEM_NONE,
// whose text is empty.
void sMGRGameUI::SetErrorMsg(bool abFlag, E_ERROR_MSG aErrorMsgType) {
    if (abFlag) sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2010");
    _sNoticeUI->SetErrorMessage(abFlag, GetErrorMsg(aErrorMsgType));
}

void sMGRGameUI::SetWarningMsg(bool abFlag, E_WARNING_MSG aWarningMsgType) {
    _sNoticeUI->ShowWarningText(abFlag, GetWarningMsg(aWarningMsgType));
}

std::string sMGRGameUI::GetErrorMsg(E_ERROR_MSG aErrorMsgType) {
    for (const auto& [error, key] : kErrorKeys) {
        if (error == aErrorMsgType) return LocalText(key);
    }
    return {};
}

std::string sMGRGameUI::GetWarningMsg(E_WARNING_MSG aWarningMsgType) {
    return aWarningMsgType == E_WARNING_MSG::eWM_NON_TARGET ? LocalText("warning_range_enemy") : "";
}

E_ERROR_MSG sMGRGameUI::GetSkillError(int aiSkillTID, bool abIsTouchUpdate) const {
    using Select = E_SKILL::E_SELECT_TYPE;
    // Comes before the skill is looked up: while the player picks among several targets, the
    // message is the same for every skill.
    if (CheckUIFlag(E_UI_FLAG::eUF_MULTI_TARGET)) return eEM_ACTOR_SELECT_CANCEL;
    if (!CheckUIFlag(E_UI_FLAG::eUF_SELECT_CELL | E_UI_FLAG::eUF_CARD_ENABLE)) return eEM_NONE;

    const auto* skill = FindRow<uSkillTemplate>(aiSkillTID);
    if (!skill) return eEM_NONE;
    if (skill->misel_type == Select::eST_CELL || skill->misel_type == Select::eST_DIR) return eEM_SELECT_CELL;
    if (skill->misel_type != Select::eST_CHAR) return eEM_NONE;
    // A skill with misel_friend 32 and misel_champ 52 matches the third row: a touch update gives
    // eEM_TARGET_ENEMY_MINION, otherwise eEM_RANGE_ENEMY_MINION. Codes outside the table fall
    // through to eEM_NONE.
    for (const TargetErrors& rule : kTargetErrors) {
        if (rule.side != skill->misel_friend || rule.kind != skill->misel_champ) continue;
        return abIsTouchUpdate ? rule.wrongTouch : rule.noneInReach;
    }
    return eEM_NONE;
}
