/*
 * Holds a bought product's prizes as one entry per day, in the order AddData receives them, and
 * derives each day's state from its count.
 */
#include "account/records/daily_prize_info.h"

void uDailyPrizeInfo::DailyPrizeData::Init(const uDailyPrizeTemplate* aTemplate, int aiCount) {
    mTemplate = aTemplate;
    CurrentCnt = aiCount;
}

uDailyPrizeInfo::DailyPrizeData::States uDailyPrizeInfo::DailyPrizeData::State() const {
    // 0 is missed and 1 is received; anything else, such as the initial -1, is still ahead.
    if (CurrentCnt == 0) return States::FAIL;
    return CurrentCnt == 1 ? States::RECEIVE : States::PROGRESS;
}

// Both pointers must be valid, as the rows are kept and read later.
uDailyPrizeInfo::uDailyPrizeInfo(const uDailyPrizeTemplate* aTemplate, const uMartTemplate* aMartTemplate)
    : uEventBaseInfo(aMartTemplate->mi_tid), mMartTemplate(aMartTemplate) {
    SetOrderIndex(aMartTemplate->mi_sort_priority);
    AddData(aTemplate);
}

void uDailyPrizeInfo::AddData(const uDailyPrizeTemplate* aTemplate) {
    Datas.push_back(std::make_shared<DailyPrizeData>(aTemplate));
}

std::shared_ptr<uDailyPrizeInfo::DailyPrizeData> uDailyPrizeInfo::GetData(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < DataCnt() ? Datas[aiIndex] : nullptr;
}

int uDailyPrizeInfo::MenuColorIndex() const {
    // Position 5 is the sixth entry; a shorter list gives colour 1.
    constexpr int kSixthDay = 5;
    const auto day = GetData(kSixthDay);
    return day ? day->mTemplate->mi_label_color : 1;
}
