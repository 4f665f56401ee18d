// A product that, once bought, gives a prize on each of its days. Its `ID` is the product's.
#pragma once

#include <memory>
#include <vector>

#include "account/records/event_base_info.h"
#include "data/tables/shop_tables.h"

class uDailyPrizeInfo : public uEventBaseInfo {
public:
    struct DailyPrizeData {
        /// Missed, received, or still ahead.
        enum class States { FAIL, RECEIVE, PROGRESS };

        explicit DailyPrizeData(const uDailyPrizeTemplate* aTemplate, int aiCount = -1) { Init(aTemplate, aiCount); }

        void Init(const uDailyPrizeTemplate* aTemplate, int aiCount);
        States State() const;

        const uDailyPrizeTemplate* mTemplate;
        int CurrentCnt;
    };

    /// Not owned, with that row as its first day.
    uDailyPrizeInfo(const uDailyPrizeTemplate* aTemplate, const uMartTemplate* aMartTemplate);

    void AddData(const uDailyPrizeTemplate* aTemplate);
    /// Null outside the list.
    std::shared_ptr<DailyPrizeData> GetData(int aiIndex) const;

    std::string NameKey() const override { return mMartTemplate->ms_product_name; }
    int DataCnt() const override { return static_cast<int>(Datas.size()); }

    /// The template of the product's page.
    const std::string& ResourceName() const { return mMartTemplate->ms_product_img; }
    const uMartTemplate* MartTemplate() const { return mMartTemplate; }
    int LastDay() const { return Datas.empty() ? 1 : Datas.back()->mTemplate->mi_dailyprize_day; }
    int MenuColorIndex() const;
    /// Whether the player has bought it.
    bool IsExist() const { return mbIsExist; }
    void SetIsExist(bool abIsExist) { mbIsExist = abIsExist; }

    std::vector<std::shared_ptr<DailyPrizeData>> Datas;

private:
    const uMartTemplate* mMartTemplate;
    bool mbIsExist = false;
};
