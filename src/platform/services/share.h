// Hands a file to another app. Locally that is a line in "services/share.log".
#pragma once

#include <string>

#include "platform/core/fields.h"

struct Share {
    std::string file;
    std::string text;
    std::string package;
    std::string activity;

    /// The setting "InstalledApps" lists the packages that are there.
    static bool IsInstalled(const std::string& package);
    void Send() const;

    FIELDS(file, text, package, activity);
};
