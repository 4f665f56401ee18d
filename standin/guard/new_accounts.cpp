#include "standin/guard/new_accounts.h"

#include <algorithm>

bool NewAccounts::MayOpen(int64_t now) {
    // A clock that a test moved back leaves times ahead of it, which count no more than those that have passed.
    std::erase_if(mOpened, [&](int64_t opened) { return opened <= now - kWindowSeconds || opened > now; });
    if (std::ssize(mOpened) >= kMostPerWindow) return false;
    // A disk that cannot say how full it is refuses nobody.
    std::error_code failed;
    const std::filesystem::space_info space = std::filesystem::space(mDataFolder, failed);
    return failed || space.available >= mLeastFreeBytes;
}
