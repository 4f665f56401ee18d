/*
 * Keeps the level steps in a list and works out each step's state from its count whenever it is
 * asked. The constructor sets the name and empties the list, then AddData appends in call order,
 * which GetData and LastIndex rely on. No state is stored, so a changed count shows at the next
 * query.
 */
#include "account/records/level_achieve_info.h"

#include <algorithm>

uLevelAchieveInfo::uAchieveData::States uLevelAchieveInfo::uAchieveData::State() const {
    if (CurrentCnt < 0) return States::CLOSE;
    // With a target of 10, a count of 10 is COMPLETE and 9 is PROGRESS.
    return CurrentCnt > 0 && CurrentCnt >= CurEventTemplate->mi_ach_cnt ? States::COMPLETE : States::PROGRESS;
}

uLevelAchieveInfo::uLevelAchieveInfo(const uAchievementTemplate* aTemplate) : uEventBaseInfo(0) {
    _Init(aTemplate->mi_tid, aTemplate->ms_ach_name, -1, 0);
}

void uLevelAchieveInfo::_Init(int aiTID, std::string astrName, int aiRemainSeconds, int aiOrder) {
    ID = aiTID;
    _mNameKey = std::move(astrName);
    SetEndTime(aiRemainSeconds);
    SetOrderIndex(aiOrder);
    Datas.clear();
}

void uLevelAchieveInfo::AddData(const uAchievementTemplate* aPrevTemplate, const uAchievementTemplate* aCurTemplate,
                                int aiCount) {
    Datas.push_back(std::make_shared<uAchieveData>(aPrevTemplate, aCurTemplate, aiCount));
}

std::shared_ptr<uLevelAchieveInfo::uAchieveData> uLevelAchieveInfo::GetData(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < DataCnt() ? Datas[aiIndex] : nullptr;
}

int uLevelAchieveInfo::LastIndex() const {
    // Stops before index 0, which is the fallback, so 0 can also mean that no step is reached.
    for (int index = DataCnt() - 1; index > 0; --index) {
        if (Datas[index]->State() != uAchieveData::States::PROGRESS) return index;
    }
    return 0;
}

bool uLevelAchieveInfo::IsReward() const {
    return std::ranges::find(Datas, uAchieveData::States::COMPLETE, &uAchieveData::State) != Datas.end();
}
