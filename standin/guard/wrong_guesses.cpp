/*
 * Keeps a time-ordered queue of guesses and, per account, a tally of those still queued. Add
 * raises both; CountOf first drops entries as old as the window or older, and an account whose
 * tally reaches zero vanishes.
 */
#include "standin/guard/wrong_guesses.h"

size_t WrongGuesses::CountOf(const std::string& vid, Instant now, std::chrono::milliseconds window) {
    for (const Instant since = now - window; !mGuesses.empty() && mGuesses.front().first <= since;
         mGuesses.pop_front()) {
        const auto count = mCountByVid.find(mGuesses.front().second);
        if (count != mCountByVid.end() && --count->second == 0) mCountByVid.erase(count);
    }
    const auto count = mCountByVid.find(vid);
    return count == mCountByVid.end() ? 0 : count->second;
}

void WrongGuesses::Add(const std::string& vid, Instant now) {
    // Times come from one steady clock, so the queue stays in order.
    mGuesses.emplace_back(now, vid);
    ++mCountByVid[vid];
}
