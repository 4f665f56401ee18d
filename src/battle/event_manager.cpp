#include "battle/event_manager.h"

#include "account/in_game_scene_value.h"
#include "battle/events/card_events.h"
#include "battle/model/game_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/impact/impact_execute.h"
#include "net/socket/socket_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGREvent);

namespace {

struct Draw {
    int userId, cid;
};

/// The draws of one side, in the order of the hit groups.
std::vector<Draw> DrawsOf(const std::shared_ptr<uImpactDataClass>& result, bool ofPlayer) {
    std::vector<Draw> draws;
    if (!result) return draws;
    for (const auto& group : result->mImpactDataList) {
        for (const auto& draw : group->mDataDrawList) {
            if (sMGRGame::Instance()->CheckPlayer(draw->actor_guid) != ofPlayer) continue;
            draws.push_back({draw->actor_guid, draw->cid});
        }
    }
    return draws;
}

/// The queue also runs where no match is.
bool HasGameEnded() {
    return sMGRGame::Check() && sMGRGame::Instance()->IsGameEnd();
}

std::string NameOf(const iBaseEvent& event) {
    return TypeName(typeid(event));
}

}  // namespace

sMGREvent::sMGREvent() = default;
sMGREvent::~sMGREvent() = default;

void sMGREvent::Initialize(E_MATCHING_TYPE aeMatchingType) {
    using enum E_MATCHING_TYPE;
    mEventList.clear();
    mbOverflowed = mbHurryToEnd = false;
    mEndingEvent.reset();
    ClearImpactExecutePool();
    mPlayback.Stop();
    mbTutorialPlayback =
        aeMatchingType == eMT_TUTORIAL_1 || aeMatchingType == eMT_TUTORIAL_2 || aeMatchingType == eMT_SFG_PILOT;
    mPlayback = StartRoutine(mbTutorialPlayback ? CoBattleUpdate_Tutorial() : CoBattleUpdate());
}

void sMGREvent::Clear() {
    StopAllRoutines();
    for (auto& event : mEventList) GiveBack(event);
    mEventList.clear();
    // After a flood the rest of its batch is refused too: the link is gone, and the snapshot will bring the match.
    GiveBack(mCurrEvent);
    ClearImpactExecuteList();
}

void sMGREvent::AddEvent(std::shared_ptr<iBaseEvent> aAddEvent) {
    if (mbOverflowed || mEventList.size() >= kMostWaiting) return Overflow();
    const bool hadEnded = HasGameEnded();
    aAddEvent->PreProcessing();
    if (!hadEnded && HasGameEnded()) mEndingEvent = aAddEvent;
    mEventList.push_back(std::move(aAddEvent));
    if (mbHurryToEnd) SkipToEnd();
}

void sMGREvent::HurryToEnd() {
    mbHurryToEnd = true;
    SkipToEnd();
}

void sMGREvent::SkipToEnd() {
    const auto ending = mEndingEvent.lock();
    const auto found = std::ranges::find(mEventList, ending);
    // Not yet come, already showing, or the playback has been stopped for good.
    if (!ending || found == mEventList.end() || !mPlayback.IsRunning()) return;
    StopAllRoutines();
    ClearImpactExecuteList();
    GiveBack(mCurrEvent);
    for (auto each = mEventList.begin(); each != found; ++each) GiveBack(*each);
    mEventList.erase(mEventList.begin(), found);
    mPlayback = StartRoutine(CoPlayEvents(mbTutorialPlayback));
}

void sMGREvent::Overflow() {
    if (std::exchange(mbOverflowed, true)) return;
    Debug::LogError(Format("sMGREvent::AddEvent // more than {0} events wait: the link is dropped", kMostWaiting));
    // As after a broken frame: the reconnect rebuilds the match from the server's snapshot.
    sMGR_SocketNet::Instance()->Disconnect(true);
}

Routine sMGREvent::CoPlayEvents(bool abIsTutorial) {
    for (;;) {
        while (mEventList.empty()) co_await NextFrame();
        // Held here too, because an event may clear the queue from its own routine.
        const auto event = mCurrEvent = std::move(mEventList.front());
        mEventList.pop_front();
        if (abIsTutorial) Debug::LogSFG("CoBattleUpdate_Tutorial Do Event : " + NameOf(*event));
        try {
            co_await event->CoUpdate();
            if (abIsTutorial) event->CheckTutorial();
        } catch (...) {
            EngineLog::CurrentException(NameOf(*event));
        }
        GiveBack(mCurrEvent);
        co_await NextFrame();
    }
}

void sMGREvent::CreateCardDrawEvent(const std::shared_ptr<uImpactDataClass>& aImpactDataClass) {
    for (const Draw& draw : DrawsOf(aImpactDataClass, false)) AddEvent(uEvent_DrawCard::Create(draw.userId, draw.cid));
}

Routine sMGREvent::CoCardDrawEvent(std::shared_ptr<uImpactDataClass> aImpactDataClass) {
    for (const Draw& draw : DrawsOf(aImpactDataClass, true))
        co_await uEvent_DrawCard::CoCardDraw(draw.userId, draw.cid);
}
