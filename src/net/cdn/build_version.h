// The version of this build, from the built-in resource "buildversion".
#pragma once

#include <optional>
#include <string>

#include "platform/core/fields.h"

struct uBuildversion {
    int major = 0;
    int minor = 0;
    std::string patch;  ///< The build's time, as "MMddHHmm".
    int build = 0;
    int bundle_versioncode = 0;

    FIELDS(major, minor, patch, build, bundle_versioncode);
};

/// Without the resource the texts are absent and the numbers 0.
class sBuildVersion {
public:
    /// "major.minor.patch.build"
    static std::optional<std::string> GetFullVersion();
    /// "major_minor_patch"
    static std::optional<std::string> GetApkVersion();
    /// "major.minor", which the servers compare with their own.
    static std::optional<std::string> GetCheckVersion();
    static std::string GetMajorVer();
    static std::string GetMinorVer();
    static std::string GetPatchVer();
    static int GetBundleVersionCode();

    static void InitVersion();

    // For the build tool: these write into the project below the working folder, and throw when they cannot.
    static void MinorChange(int aDelta);
    static void BundleVerCodeChange(int aDelta);
    static void WriteVersion();

private:
    static uBuildversion& Version();
    static void ComputeTexts();

    static inline uBuildversion mVersion;
    static inline std::optional<std::string> mFullVersion, mApkVersion, mCheckVersion;
    static inline bool mbInit = false;
};
