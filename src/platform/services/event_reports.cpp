/*
 * Turns an event into one JSON object and appends it to a journal through LocalService::Record.
 * Both services share RecordEvent and differ in the journal, and in whether a sum goes along.
 */
#include "platform/services/event_reports.h"

#include "platform/services/local_service.h"

namespace {

void RecordEvent(std::string_view journal, const std::string& name, std::optional<float> valueToSum,
                 const std::vector<EventParameter>& parameters) {
    JsonWriter line;
    line.BeginObject();
    line("event", name);
    // The test is for presence, not for the number: a sum of 0 is still written.
    if (valueToSum) line("valueToSum", *valueToSum);
    // Parameters become keys of the same object as "event", not of a nested one.
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { line(parameter.name, value); }, parameter.value);
    line.EndObject();
    LocalService::Record(journal, line.Text());
}

constexpr const char* kAppEventsJournal = "app_events.log";

}  // namespace

void UsageReports::Log(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (sCollecting) RecordEvent("analytics.log", name, std::nullopt, parameters);
}

void AppEvents::ActivateApp() {
    RecordEvent(kAppEventsJournal, "activate_app", std::nullopt, {});
}

void AppEvents::Log(const std::string& name, float valueToSum, const std::vector<EventParameter>& parameters) {
    RecordEvent(kAppEventsJournal, name, valueToSum, parameters);
}
