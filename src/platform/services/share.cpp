/*
 * Looks a package up in a setting, and records a share as one line of JSON.
 */
#include "platform/services/share.h"

#include "platform/app/settings.h"
#include "platform/core/text.h"
#include "platform/services/local_service.h"

bool Share::IsInstalled(const std::string& package) {
    // A whole word has to match, not part of a longer package name.
    return std::ranges::count(SplitWords(Settings::Get("InstalledApps"), ", "), package) > 0;
}

void Share::Send() const {
    LocalService::Record("share.log", ToJson(*this));
}
