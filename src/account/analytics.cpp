/*
 * Turns moments of the game into named events along two separate paths. LogEvent and the milestone
 * methods end in Report, which sends to UsageReports and repeats the name in the debug log, while
 * the two LogCompleted methods go straight to AppEvents and write no log line here. The milestone
 * methods look their number up in a constant table and send only on an exact match. No state is
 * kept between calls, so a milestone reported twice is sent twice.
 */
#include "account/analytics.h"

#include "frame/log/debug.h"
#include "platform/services/event_reports.h"

namespace {

using Event = sAnalytics::FB_EVENT_TYPE;
using Milestone = std::pair<int, const char*>;

// There is no row for 203, so its start sends nothing, though its skip and its end do. 301 to 303
// are the reverse: they have a start alone.
constexpr Milestone kTutorialStarts[] = {{202, Event::TUTORIAL_CHAMPION_START},
                                         {204, Event::TUTORIAL_STORE_START},
                                         {301, Event::INCUBATING_AI_TRAINING_01},
                                         {302, Event::INCUBATING_AI_TRAINING_02},
                                         {303, Event::INCUBATING_AI_TRAINING_03}};
constexpr Milestone kTutorialSkips[] = {
    {202, Event::TUTORIAL_CHAMPION_SKIP}, {203, Event::TUTORIAL_DECK_SKIP}, {204, Event::TUTORIAL_STORE_SKIP}};
constexpr Milestone kTutorialEnds[] = {
    {202, Event::TUTORIAL_CHAMPION_END}, {203, Event::TUTORIAL_DECK_END}, {204, Event::TUTORIAL_STORE_END}};
constexpr Milestone kGrades[] = {{101, Event::GRADE_SILVER},   {102, Event::GRADE_GOLD},
                                 {103, Event::GRADE_PLATINUM}, {104, Event::GRADE_DIAMOND},
                                 {105, Event::GRADE_MASTER},   {106, Event::GRADE_CHALLENGER}};
// Levels are matched one by one, not as thresholds: 10 sends Level_10, 11 sends nothing, and a
// player reported at 9 and next at 11 never sends Level_10.
constexpr Milestone kLevels[] = {{3, Event::LEVEL_3},   {5, Event::LEVEL_5},   {10, Event::LEVEL_10},
                                 {20, Event::LEVEL_20}, {30, Event::LEVEL_30}, {50, Event::LEVEL_50},
                                 {70, Event::LEVEL_70}, {90, Event::LEVEL_90}, {100, Event::LEVEL_100}};

void Report(const std::string& name, const std::vector<EventParameter>& parameters) {
    UsageReports::Log(name, parameters);
    Debug::Log("sAnalytics::LogEvent : " + name);
}

// Takes the first row whose number equals the value, so a number should stand once in a table. The
// order of the rows does not matter.
void ReportMilestone(std::span<const Milestone> milestones, int value) {
    const auto found = std::ranges::find(milestones, value, &Milestone::first);
    if (found != milestones.end()) sAnalytics::LogEvent(found->second);
}

}  // namespace

void sAnalytics::LogEvent(const std::string& aName) {
    Report(aName, {});
}

void sAnalytics::LogEvent(const std::string& aName, const std::string& aParameterName, int aValue) {
    Report(aName, {{aParameterName, aValue}});
}

void sAnalytics::LogEvent(const std::string& aName, const std::string& aParameterName, const std::string& aValue) {
    Report(aName, {{aParameterName, aValue}});
}

// The count is ignored: each call sends one event without a parameter.
void sAnalytics::SetAnalytics_Complete_Daily_Quest(int) {
    LogEvent(Event::DAILY_QUEST);
}

void sAnalytics::SetAnalytics_Tutorial_Start(int aTutorialIndex) {
    ReportMilestone(kTutorialStarts, aTutorialIndex);
}

void sAnalytics::SetAnalytics_Tutorial_Skip(int aTutorialIndex) {
    ReportMilestone(kTutorialSkips, aTutorialIndex);
}

void sAnalytics::SetAnalytics_Tutorial_End(int aTutorialIndex) {
    ReportMilestone(kTutorialEnds, aTutorialIndex);
}

void sAnalytics::SetAnalytics_UserGrade(int aRankType) {
    ReportMilestone(kGrades, aRankType);
}

void sAnalytics::SetAnalytics_UserLevel(int aLevel) {
    ReportMilestone(kLevels, aLevel);
}

void sAnalytics::Purchase(const std::string&, const std::string& aProductID, const std::string& aProductName,
                          double aPrice, int aQuantity, const std::string&) {
    Debug::Log(Format("sAnalytics::Purchase : {0} {1} {2} {3}", aProductID, aProductName, aPrice, aQuantity));
}

void sAnalytics::LogCompletedRegistrationEvent(const std::string& aMethod) {
    AppEvents::Log("fb_mobile_complete_registration", 1, {{"fb_registration_method", aMethod}});
}

void sAnalytics::LogCompletedTutorialEvent(const std::string& aContentType, bool aSuccess) {
    // Success travels as the number 1 or 0, not as a bool or a word.
    AppEvents::Log("fb_mobile_tutorial_completion", 1,
                   {{"fb_content_type", aContentType}, {"fb_success", aSuccess ? 1 : 0}});
}
