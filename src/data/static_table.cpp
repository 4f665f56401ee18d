/*
 * Answers lookups over the static tables. Most go through FirstRow, a linear scan in table order
 * that hands out a pointer to a row the table still owns, or null. Tables built by LoadCached are
 * parsed from cache file text, while the resource path table stands apart: CheckResPathData fills
 * it from a built-in asset, and a miss there also raises an error popup. The tool loaders share
 * the file reading but build containers of their own.
 */
#include "data/static_table.h"

#include "frame/popup/message_popup_util.h"

namespace {

constexpr int kShareRewardType = 7;

/// Resource ids tell by their millions what they are for.
constexpr int kResPathBlock = 1'000'000;
// Each number is compared with TID / kResPathBlock, so a TID of 20'000'005 falls to block 20.
constexpr std::pair<int, const char*> kMissingCardScripts[] = {
    {10, "없는 스킬 카드 연출입니다"}, {20, "없는 미니언 스킬 연출입니다"}, {30, "없는 영웅 스킬 연출입니다"}};
constexpr std::pair<int, const char*> kMissingAttackScripts[] = {{1, "번 챔피언의 "}, {2, "번 미니언의 "}};
constexpr std::string_view kNoResPath = "ResPath가 없습니다.\n";

// With duplicate matches the earliest row wins. The pointer refers to the element inside the
// container, so it must not be deleted or kept beyond the table.
template <class T>
const T* FirstRow(StaticTable& tables, auto matches) {
    for (const T& row : tables.Rows<T>()) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

// Stops at the first row that matches and logs the table's key with the name, which tells which
// ban table refused it.
template <class T>
bool IsBannedBy(StaticTable& tables, std::string_view name) {
    if (!FirstRow<T>(tables, [name](const T& row) { return Contains(name, row.ms_ban_name); })) return false;
    Debug::Log(Format("{0} : {1}", T::TABLE.TABLE_KEY, name));
    return true;
}

// Builds a separate container on each call and never touches mAllStaticTable, so a tool's copy
// cannot disturb rows that the game holds pointers to. A file that cannot be read is parsed as
// empty text.
template <class T>
MetaDualTemplateContainer<T> LoadToolData() {
    MetaDualTemplateContainer<T> table;
    table.LoadDataFromText(StaticTable::LoadFromCacher(T::TABLE).value_or(""));
    return table;
}

}  // namespace

// Takes ownership and gives it back unless the load ends in Error. The null then stays in
// CheckCreated's slot, which is what makes the next lookup try again. Results other than Error
// keep the table.
std::unique_ptr<DualTemplateContainerBase> StaticTable::LoadCached(std::unique_ptr<DualTemplateContainerBase> aTable,
                                                                   const TableInfo& aType) {
    const TableLoad result = aTable->LoadDataFromText(LoadFromCacherNew(aType.TXT_FILEPATH).value_or(""));
    return result == TableLoad::Error ? nullptr : std::move(aTable);
}

// An unknown key and an empty value both give "", so a caller cannot tell them apart.
std::string StaticTable::GetGameValue_Str(std::string_view astrKey) {
    const auto* row = GetTemplateBy_Alias<uGameValue>(astrKey);
    return row ? row->ms_value_data : "";
}

int StaticTable::GetGameValue_Int(std::string_view astrKey) {
    const std::string text = GetGameValue_Str(astrKey);
    const auto number = ParseInt(text);
    // Only text that is present but not numeric is logged: "abc" logs and gives -1, while an empty
    // value gives -1 silently.
    if (!number && !text.empty())
        Debug::LogError(Format("@@ Error : GameValue {0} is not a number : {1}", astrKey, text));
    return number.value_or(-1);
}

// The && chain stops at the first table that bans the name, so a refused name is logged once.
bool StaticTable::IsAvailableName(std::string_view aName) {
    return !IsBannedBy<uBanName0Template>(*this, aName) && !IsBannedBy<uBanName1Template>(*this, aName) &&
           !IsBannedBy<uBanName2Template>(*this, aName);
}

const uAchieveEventTemplate* StaticTable::GetAchieveEventTemplate(int aiGroupID) {
    return FirstRow<uAchieveEventTemplate>(*this, [=](const auto& row) { return row.mi_ach_group_id == aiGroupID; });
}

const uAchieveEventTemplate* StaticTable::GetAchieveEventTemplate(std::string_view aAchName) {
    return FirstRow<uAchieveEventTemplate>(*this, [=](const auto& row) { return row.ms_ach_name == aAchName; });
}

// Needs a name of its own, because the overload that takes an int already searches by group id.
const uAchieveEventTemplate* StaticTable::GetAchieveEventTemplate_Type(int aType) {
    return FirstRow<uAchieveEventTemplate>(*this, [=](const auto& row) { return row.mi_ach_type == aType; });
}

const uAchievementTemplate* StaticTable::GetAchievementTemplateByCategory(int aicategory) {
    return FirstRow<uAchievementTemplate>(*this, [=](const auto& row) { return row.ms_ach_category == aicategory; });
}

const uBoxRewardTemplate* StaticTable::GetFBShareRewardTemplate() {
    return FirstRow<uBoxRewardTemplate>(*this, [](const auto& row) { return row.mi_reward_type == kShareRewardType; });
}

// Grade and level must match in the same row; a level past the grade's last row gives null.
const uCardLevelUpTemplate* StaticTable::GetCardLevelUpTemplate(int aiGrade, int aiLevel) {
    return FirstRow<uCardLevelUpTemplate>(
        *this, [=](const auto& row) { return row.mi_card_grade == aiGrade && row.mi_card_level == aiLevel; });
}

const uMartTemplate* StaticTable::GetMartTemplateByProductID(std::string_view aiProductID) {
    return FirstRow<uMartTemplate>(*this, [=](const auto& row) { return row.ms_iap_id == aiProductID; });
}

const uRankTemplate* StaticTable::GetRankTemplateByType(int aiType) {
    return FirstRow<uRankTemplate>(*this, [=](const auto& row) { return row.mi_rank_type == aiType; });
}

// Scans the whole table rather than stopping early, so the rows need not be sorted by level.
int StaticTable::GetGardeMaxLevel(int aiGrade) {
    int level = -1;
    for (const auto& row : Rows<uCardLevelUpTemplate>()) {
        if (row.mi_card_grade == aiGrade) level = std::max(level, row.mi_card_level);
    }
    return level;
}

// The sum includes aiLevel itself. With counts 1, 2 and 4 at levels 1 to 3, level 2 gives 1 + 2 =
// 3. A grade without rows gives 0.
int StaticTable::GetLevelUpNeedTotalCardCount(int aiGrade, int aiLevel) {
    int total = 0;
    for (const auto& row : Rows<uCardLevelUpTemplate>()) {
        if (row.mi_card_grade == aiGrade && row.mi_card_level <= aiLevel) total += row.mi_card_cnt;
    }
    return total;
}

// The vector is the caller's, but its pointers lead into the pocket table and are valid only as
// long as that table's rows.
std::optional<std::vector<const uPocketTemplate*>> StaticTable::GetPocketTemplates(int aiGroupID) {
    std::vector<const uPocketTemplate*> rows;
    for (const auto& row : Rows<uPocketTemplate>()) {
        if (row.mi_group_id == aiGroupID) rows.push_back(&row);
    }
    return rows.empty() ? std::nullopt : std::optional(std::move(rows));
}

// Emptiness is the only sign of "not loaded", so a load that left no rows is repeated at the next
// call.
void StaticTable::CheckResPathData() {
    if (mResPathContainer.empty()) mResPathContainer.LoadDataFromAsset(sstrResPathDataPath);
}

// Being const, it cannot fill the container. Call CheckResPathData first, or an id that exists is
// reported as absent.
bool StaticTable::CheckResPathTemplateByInt(int aiResPathTID) const {
    return mResPathContainer.GetTemplateByInt(aiResPathTID) != nullptr;
}

// The popup does not end the call: null still comes back, and the caller has to handle it.
const uResPathTemplate* StaticTable::GetResPathTemplateByInt(int aiResPathTID) {
    CheckResPathData();
    const auto* row = mResPathContainer.GetTemplateByInt(aiResPathTID);
    if (!row) _MessagePopupUtil::ErrorMessagePopup(std::string(kNoResPath) + DescribeMissingResPath(aiResPathTID));
    return row;
}

const uResPathTemplate* StaticTable::GetResPathTemplateByStr(std::string_view astrResPathTID) {
    CheckResPathData();
    const auto* row = mResPathContainer.GetTemplateByStr(astrResPathTID);
    if (!row) _MessagePopupUtil::ErrorMessagePopup(Format("{0}astrResPathTID : {1}", kNoResPath, astrResPathTID));
    return row;
}

// Tries the most telling message first: a card by name, then a basic attack by owner and skin, and
// last the bare id.
std::string StaticTable::DescribeMissingResPath(int aiResPathTID) {
    const std::string id = Format("aiResPathTID : {0}", aiResPathTID);
    for (const auto& [block, text] : kMissingCardScripts) {
        // The block is tested before the lookup, so the card table is searched only for ids of
        // that block. If no card has the id, the loop goes on and the bare id is the answer.
        const auto* card =
            aiResPathTID / kResPathBlock == block ? GetTemplateBy_TID<uCardTemplate>(aiResPathTID) : nullptr;
        if (card) return Format("{0}\n{1} // {2}", text, card->mstrName, aiResPathTID);
    }
    for (const auto& [block, owner] : kMissingAttackScripts) {
        if (aiResPathTID / kResPathBlock != block) continue;
        // Takes the id apart: 1'001'203 is block 1, a champion; 1'001'203 / 100 % 1000 is 12, the
        // champion's number; and % 100 leaves 3, the skin's number.
        return Format("{0}{1}{2}번 스킨 평타가 없습니다\n{3}", aiResPathTID / 100 % 1000, owner, aiResPathTID % 100,
                      id);
    }
    return id;
}

std::optional<std::string> StaticTable::LoadFromCacher(const TableInfo& aType) {
    auto text = LoadFromCacherNew(aType.TXT_FILEPATH);
    // Success and failure are both written as warnings, with the full path; the caller learns of a
    // failure from the empty optional.
    Debug::LogWarning((text ? "@@ Loading Ok : " : "@@ Cannot found File : ") +
                      GetPathForDocumentsFile(aType.TXT_FILEPATH));
    return text;
}

// Searches only the patched tables and gives null for other keys. The pointer leads into a
// constant array, so it stays valid for the whole run.
const TableInfo* StaticTable::GetTypeBy_TableKey(std::string_view aKey) {
    const auto found = std::ranges::find(mNeedPatchTypes, aKey, &TableInfo::TABLE_KEY);
    return found == mNeedPatchTypes.end() ? nullptr : &*found;
}

// This and the loaders below read the file anew on each call, so a changed file shows at the next
// call.
MetaDualTemplateContainer<uAuraBuffTemplate> StaticTable::LoadToolData_AuraBuff() {
    return LoadToolData<uAuraBuffTemplate>();
}
MetaDualTemplateContainer<uCardTemplate> StaticTable::LoadToolData_Card() {
    return LoadToolData<uCardTemplate>();
}
MetaDualTemplateContainer<uChampTemplate> StaticTable::LoadToolData_Champ() {
    return LoadToolData<uChampTemplate>();
}
MetaDualTemplateContainer<uEquipItemTemplate> StaticTable::LoadToolData_Equip() {
    return LoadToolData<uEquipItemTemplate>();
}
MetaDualTemplateContainer<uSkillTemplate> StaticTable::LoadToolData_Skill() {
    return LoadToolData<uSkillTemplate>();
}
