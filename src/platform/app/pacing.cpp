/*
 * Counts the live holds and keeps one shared deadline, both atomic, and asks for real time while a
 * hold lives or the deadline lies ahead.
 */
#include "platform/app/pacing.h"

#include <atomic>
#include <chrono>

namespace {

using WallClock = std::chrono::steady_clock;
constexpr auto kAnswerWait = std::chrono::seconds(1);

std::atomic<int> holds;
std::atomic<WallClock::time_point> answerDeadline;

}  // namespace

Pacing::Hold::Hold() {
    ++holds;
}
Pacing::Hold::~Hold() {
    --holds;
}

void Pacing::AwaitAnswer() {
    answerDeadline = WallClock::now() + kAnswerWait;
}
void Pacing::Answered() {
    // The zero time point is already past, so the wait ends at once.
    answerDeadline = WallClock::time_point();
}

bool Pacing::NeedsRealTime() {
    return holds > 0 || WallClock::now() < answerDeadline.load();
}
