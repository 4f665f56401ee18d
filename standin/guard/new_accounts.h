// How many accounts the web API opens for sign-ins that it has not seen.
#pragma once

#include <cstdint>
#include <deque>

/// Used inside `Backend::Transact`. Any caller can sign in with a new device id as often as it likes, and each new
/// account takes some of the disk and of the battle server; so so many are opened in a minute of the servers' clock.
/// (None is opened while the disk of the data folder is nearly full either: the `DiskFloor` refuses every new
/// sign-in identity, before it is counted here.) A known sign-in is never counted or refused.
class NewAccounts {
public:
    static constexpr int kMostPerWindow = 30;
    static constexpr int64_t kWindowSeconds = 60;

    /// Whether one more may be opened at this time, in seconds since 1970.
    bool MayOpen(int64_t now);
    void Opened(int64_t now) { mOpened.push_back(now); }

private:
    /// When those of the window were opened, oldest first.
    std::deque<int64_t> mOpened;
};
