// Tutorial steps, achievements, daily quests and the level-up chart.
#pragma once

#include "net/records/product_content.h"
#include "net/records/web_record.h"

struct Achieve {
    int tid = 0;
    int cnt = 0;  ///< Below 0 once the reward was taken.

    FIELDS(tid, cnt);
};

// Inherits tid and cnt, so a cnt of -1 means a taken reward here too.
struct Quest : Achieve {
    int refresh = 0;  ///< Refreshes used: 0 can still be replaced.
    int slotId = 0;
    int special = 0;

    FIELDS_AFTER(Achieve, refresh, slotId, special);
};

// Has the same shape as the other two list replies, but is a type of its own, as each request
// names its reply type in WebRequest.
struct AchieveListTutorAck {
    WebList<Achieve> achList = {};

    FIELDS(achList);
};

struct AchieveListTutorReq : WebRequest<AchieveListTutorReq, AchieveListTutorAck> {
    static constexpr std::string_view kName = "AchieveListTutorReq";
};

struct AchieveTutorCompleteAck {
    int rewardTid = 0;
    // Optional, so that a reply without a step differs from one whose tid and cnt are 0.
    std::optional<Achieve> achInfo = {};

    FIELDS(rewardTid, achInfo);
};

struct AchieveTutorCompleteReq : WebRequest<AchieveTutorCompleteReq, AchieveTutorCompleteAck> {
    static constexpr std::string_view kName = "AchieveTutorCompleteReq";

    int achTid = 0;

    FIELDS_AFTER(PlayerReq, achTid);
};

struct AchieveListAck {
    WebList<Achieve> achList = {};

    FIELDS(achList);
};

struct AchieveListReq : WebRequest<AchieveListReq, AchieveListAck> {
    static constexpr std::string_view kName = "AchieveListReq";
};

// Stands outside the reply that uses it, which gives it a second name through an alias.
struct AccountLevelUpdate {
    int lv = 0;
    int exp = 0;
    int gem = 0;

    FIELDS(lv, exp, gem);
};

struct AchieveRewardAck {
    using AccounUpdate = AccountLevelUpdate;

    int rewardTid = 0;
    std::optional<Achieve> achInfo = {};  ///< The chain's next step, or the closed one.
    // When absent, there is no level, exp or gem to read. A plain member would show zeros instead.
    std::optional<AccounUpdate> accounUpdate = {};
    WebList<ProductContent> rewardProducts = {};
    // The three balances are plain numbers that start at 0, so a missing one would look like an
    // empty purse. That is why kRequired has to name each of them; a balance added here needs its
    // name there too.
    int curr_gp = 0;
    int curr_gem = 0;
    int curr_lp = 0;

    FIELDS(rewardTid, achInfo, accounUpdate, rewardProducts, curr_gp, curr_gem, curr_lp);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem", "curr_lp"};
};

struct AchieveRewardReq : WebRequest<AchieveRewardReq, AchieveRewardAck> {
    static constexpr std::string_view kName = "AchieveRewardReq";

    int achTid = 0;

    FIELDS_AFTER(PlayerReq, achTid);
};

struct QuestRefreshAck {
    std::optional<Quest> quest = {};
    // Unlike quest, this cannot show that it was left out: it then stays 0.
    int tid_removed = 0;

    FIELDS(quest, tid_removed);
};

struct QuestRefreshReq : WebRequest<QuestRefreshReq, QuestRefreshAck> {
    static constexpr std::string_view kName = "QuestRefreshReq";

    // Together with slotId this matches the pair that a Quest carries, where tid comes from
    // Achieve.
    int tid = 0;
    int slotId = 0;

    FIELDS_AFTER(PlayerReq, tid, slotId);
};

struct AchieveListLevelUpAck {
    WebList<Achieve> achList = {};

    FIELDS(achList);
};

struct AchieveListLevelUpReq : WebRequest<AchieveListLevelUpReq, AchieveListLevelUpAck> {
    static constexpr std::string_view kName = "AchieveListLevelUpReq";
};
