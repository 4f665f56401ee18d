// The records of the card pack page: the free box, the daily GP pack and the packs. Time spans are seconds.
#pragma once

#include "platform/core/date_time.h"
#include "platform/ui/recycling_grid.h"

class uFreeRewardBoxInfo;
struct uMartTemplate;

// What a cell needs to draw one entry of the page, whatever its kind. uCardPackSlot sees just this
// interface and picks its behaviour by Type(), TID() and RemainTime().
class uBaseCardPackData : public IReuseCellData {
public:
    // The kind decides availability in the cell: NORMAL_CARDPACK can always be bought, the other
    // two need a RemainCnt above zero.
    enum class CARDPACKTYPE { FREE_CARDPACK, GP_CARDPACK, NORMAL_CARDPACK };
    /// Stands for a number that a kind of record does not have.
    static constexpr int kNone = -1;

    virtual CARDPACKTYPE Type() const = 0;
    virtual int TID() const = 0;
    virtual std::string SpriteName() const = 0;
    virtual std::string ProductNameKey() const = 0;
    virtual int PayType() const = 0;
    virtual int PayCost() const = 0;
    virtual int BundleCnt() const = 0;
    virtual int MaxCnt() const = 0;
    virtual int RemainCnt() const = 0;
    // Zero or less means that no countdown runs; the cell then hides its bar and stops updating.
    virtual double RemainTime() const = 0;
    virtual double OverTime() const = 0;
    virtual float MaxTimeSec() const = 0;

    /// Of one unit that is paid in GP or gems.
    static int GetCost(const uMartTemplate* aRow);
};

// Shares the account's box record instead of copying its numbers, so its count and times stay
// current. aBox must not be null, as the methods use it unchecked.
class uFreeCardPackData : public uBaseCardPackData {
public:
    explicit uFreeCardPackData(std::shared_ptr<uFreeRewardBoxInfo> aBox) : _mFreeBoxInfo(std::move(aBox)) {}

    CARDPACKTYPE Type() const override { return CARDPACKTYPE::FREE_CARDPACK; }
    int TID() const override { return kNone; }
    std::string SpriteName() const override { return "BattlePage_FreeChest_Chest_Enable"; }
    std::string ProductNameKey() const override { return "무료상자"; }
    int PayType() const override { return kNone; }
    int PayCost() const override { return kNone; }
    int BundleCnt() const override { return kNone; }
    int MaxCnt() const override;
    int RemainCnt() const override;
    double RemainTime() const override;
    double OverTime() const override;
    float MaxTimeSec() const override;

private:
    std::shared_ptr<uFreeRewardBoxInfo> _mFreeBoxInfo;
};

// One mart row at a given bundle size. The same row can back several records, such as a single
// pack and a bundle of ten.
class uCardPackData : public uBaseCardPackData {
public:
    explicit uCardPackData(const uMartTemplate& aRow, int aiBundleCnt = 1)
        : _mMartTemplate(&aRow), _mBundleCnt(aiBundleCnt) {}

    CARDPACKTYPE Type() const override { return CARDPACKTYPE::NORMAL_CARDPACK; }
    int TID() const override;
    std::string SpriteName() const override;
    std::string ProductNameKey() const override;
    int PayType() const override;
    // A pack at 100 gems in a bundle of 10 costs 1000.
    int PayCost() const override { return GetCost(_mMartTemplate) * _mBundleCnt; }
    int BundleCnt() const override { return _mBundleCnt; }
    int MaxCnt() const override { return kNone; }
    int RemainCnt() const override { return kNone; }
    double RemainTime() const override { return 0; }
    double OverTime() const override { return 0; }
    float MaxTimeSec() const override { return 0; }

private:
    // Not owned: the row has to outlive the record.
    const uMartTemplate* _mMartTemplate;
    int _mBundleCnt;
};

/// A single pack that is back in stock each day.
class uGPCardPackData : public uCardPackData {
public:
    explicit uGPCardPackData(const uMartTemplate& aRow);

    CARDPACKTYPE Type() const override { return CARDPACKTYPE::GP_CARDPACK; }
    int MaxCnt() const override;
    int RemainCnt() const override;
    double RemainTime() const override;
    // The whole day is the full bar, so with 43200 seconds left until the reset it stands at half.
    float MaxTimeSec() const override { return DateTime::kSecondsPerDay; }

private:
    /// In UTC.
    DateTime ResetTime;
};
