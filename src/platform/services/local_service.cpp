/*
 * Builds the services' paths, appends to their journals, moves damaged files out of the way and
 * takes ordered outcomes one by one from a setting.
 */
#include "platform/services/local_service.h"

#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/text.h"

std::string LocalService::PathOf(std::string_view fileName) {
    return Device::CacheFolder() + "/" + std::string(kFolder) + "/" + std::string(fileName);
}

void LocalService::Record(std::string_view fileName, const std::string& line) {
    // The caller is not told of a failure; it shows only in the log.
    if (!Files::MakeFolder(PathOf("")) || !Files::Append(PathOf(fileName), line + "\n"))
        EngineLog::WarningOnce("cannot write to " + PathOf(fileName));
}

void LocalService::SetAside(const std::string& path) {
    const std::string damaged = path + ".damaged";
    if (!Files::Rename(path, damaged)) Files::Remove(path);
    EngineLog::Error(Format("{0} is damaged and was set aside as {1}", path, damaged));
}

std::string LocalService::NextFault(const std::string& setting) {
    std::string outcome = Settings::Get(setting);
    if (const size_t comma = outcome.find(','); comma != std::string::npos) {
        // The rest is written back for the next call: "cancel,ok,10" gives "cancel", then an empty
        // string, then "10" from there on, as no comma is left.
        Settings::Set(setting, outcome.substr(comma + 1));
        outcome.resize(comma);
    }
    return outcome == "ok" ? "" : outcome;
}
