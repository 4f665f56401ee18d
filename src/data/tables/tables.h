// Every row class, and the list of the tables that the patch keeps up to date.
#pragma once

#include <array>

#include "data/tables/card_tables.h"
#include "data/tables/champion_tables.h"
#include "data/tables/progression_tables.h"
#include "data/tables/shop_tables.h"
#include "data/tables/system_tables.h"

template <class... Rows>
struct TableList {
    static constexpr std::array<TableInfo, sizeof...(Rows)> kInfos = {Rows::TABLE...};

    /// Calls `aVisit.operator()<Row>()` for each row class in turn.
    template <class Visit>
    static void ForEach(Visit aVisit) {
        (aVisit.template operator()<Rows>(), ...);
    }
};

/// In patch order.
using PatchedTables =
    TableList<uCardTemplate, uChampTemplate, uEquipItemTemplate, uMartTemplate, uSkillTemplate, uTempGlobalStr,
              uSkinTemplate, uAuraBuffTemplate, uMinionStatTemplate, uCardLevelUpTemplate, uBoxRewardTemplate,
              uGameValue, uCardCraftTemplate, uRankTemplate, uLobbyBuffTemplate, uAchievementTemplate,
              uAchieveEventTemplate, uSeasonRewardTemplate, uSeasonTemplate, uErrorHandleTemplate, uBanName0Template,
              uBanName1Template, uBanName2Template, uTOSTemplate, uDailyPrizeTemplate, uFastGrowthTemplate,
              uPocketTemplate>;
