#include "standin/guard/new_accounts.h"

#include <algorithm>

bool NewAccounts::MayOpen(int64_t now) {
    // A clock that a test moved back leaves times ahead of it, which count no more than those that have passed.
    std::erase_if(mOpened, [&](int64_t opened) { return opened <= now - kWindowSeconds || opened > now; });
    return std::ssize(mOpened) < kMostPerWindow;
}
