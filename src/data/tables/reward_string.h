#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One entry of a reward string, written `type:value&opt1@opt2`. An absent part is empty.
struct RewardStrData {
    RewardStrData() = default;
    RewardStrData(std::string aType, std::string aValue, std::string aOpt1, std::string aOpt2)
        : Type(std::move(aType)), Value(std::move(aValue)), Opt1(std::move(aOpt1)), Opt2(std::move(aOpt2)) {}

    bool operator==(const RewardStrData&) const = default;

    std::string Type;   ///< One of E_PRODUCT_CONTENT_TYPE_NAME.
    std::string Value;  ///< An amount or a TID.
    std::string Opt1;   ///< The count shown after a card's name.
    std::string Opt2;   ///< The delivery schedule of a daily prize.
};

/// Splits a reward string at its commas. It never fails, and an empty text gives one empty entry.
std::vector<RewardStrData> ParseRewardString(std::string_view aText);

/// The part of a row that lists what a product or a box gives.
struct RewardList {
    int GetRewardCount() const { return static_cast<int>(mRewardList.size()); }
    const RewardStrData* GetRewardInfo(int aiIndex) const {
        return aiIndex >= 0 && aiIndex < GetRewardCount() ? &mRewardList[aiIndex] : nullptr;
    }

    std::vector<RewardStrData> mRewardList;
};
