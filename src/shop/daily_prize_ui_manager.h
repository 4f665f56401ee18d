// What the daily prize window asks of its owner, which is the lobby or the shop panel.
#pragma once

class DailyPrizeUIManager {
public:
    virtual void CloseDailyPrizeUI() = 0;
    virtual void Purchase_DailyPrize(int aMartTID) = 0;

protected:
    ~DailyPrizeUIManager() = default;
};
