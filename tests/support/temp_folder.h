// A folder that lasts as long as a test.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/files.h"
#include "platform/core/random.h"

class TempFolder {
public:
    TempFolder() : mPath(std::filesystem::temp_directory_path() / ("vellomar-test-" + NewGuid())) {
        Files::MakeFolder(mPath);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view name) const { return mPath + "/" + std::string(name); }

private:
    std::string mPath;
};
