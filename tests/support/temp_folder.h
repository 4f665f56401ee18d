// A folder that lasts as long as a test.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/files.h"
#include "platform/core/random.h"

class TempFolder {
public:
    TempFolder() : mPath(std::filesystem::temp_directory_path() / ("vellomar-test-" + NewGuid())) {
        // A test in a folder that is not there, or is open to others, would fail for the wrong reason.
        if (!Files::MakeFolder(mPath)) throw std::runtime_error("cannot make " + mPath);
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
