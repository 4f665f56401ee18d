// A copy of the packed content whose manifest lists more bundles, for a stand-in to serve with `--cdn-dir`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

class ExtraBundles {
public:
    /// Names and the bytes of their files. Throws when it cannot be written.
    using Bundles = std::vector<std::pair<std::string, std::string>>;

    explicit ExtraBundles(const Bundles& bundles);

    /// The flags that make a stand-in serve it.
    std::vector<std::string> StandInFlags() const { return {"--cdn-dir", mCdn.Path()}; }

private:
    TempFolder mCdn;
};
