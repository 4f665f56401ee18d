/*
 * Loads the build's version from a JSON resource when a getter first needs it, and keeps it in
 * static state for later calls. The three texts are derived from the numbers, so they are remade
 * after each load and each write. The change calls edit the loaded version, and `WriteVersion`
 * then stamps a new patch and saves the whole as JSON.
 */
#include "net/cdn/build_version.h"

#include "frame/log/debug.h"
#include "platform/app/device.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/assets.h"

namespace {

constexpr const char* kResource = "buildversion";
constexpr const char* kProjectFile = "Assets/Resources/buildversion.txt";

}  // namespace

uBuildversion& sBuildVersion::Version() {
    if (!mbInit) InitVersion();
    return mVersion;
}

std::optional<std::string> sBuildVersion::GetFullVersion() {
    if (!mbInit) InitVersion();
    return mFullVersion;
}

std::optional<std::string> sBuildVersion::GetApkVersion() {
    if (!mbInit) InitVersion();
    return mApkVersion;
}

std::optional<std::string> sBuildVersion::GetCheckVersion() {
    if (!mbInit) InitVersion();
    return mCheckVersion;
}

std::string sBuildVersion::GetMajorVer() {
    return ToText(Version().major);
}
std::string sBuildVersion::GetMinorVer() {
    return ToText(Version().minor);
}
std::string sBuildVersion::GetPatchVer() {
    return Version().patch;
}
int sBuildVersion::GetBundleVersionCode() {
    return Version().bundle_versioncode;
}

void sBuildVersion::InitVersion() {
    const auto text = Resources::LoadText(kResource);
    // `mbInit` stays false here, so the next getter tries the load again.
    if (!text) return Debug::LogError("### Error :  file not found. build version file");
    mVersion = FromJson<uBuildversion>(*text);
    Debug::Log("BuildSetting Loading - OK ");
    ComputeTexts();
    // Set last: a parse that throws leaves the version still to be loaded.
    mbInit = true;
}

void sBuildVersion::ComputeTexts() {
    // Version 1, 4, "03151230", build 7 gives "1.4.03151230.7", "1_4_03151230" and "1.4".
    mFullVersion = Format("{0}.{1}.{2}.{3}", mVersion.major, mVersion.minor, mVersion.patch, mVersion.build);
    mApkVersion = Format("{0}_{1}_{2}", mVersion.major, mVersion.minor, mVersion.patch);
    mCheckVersion = Format("{0}.{1}", mVersion.major, mVersion.minor);
}

void sBuildVersion::MinorChange(int aDelta) {
    Version().minor += aDelta;
    WriteVersion();
}

void sBuildVersion::BundleVerCodeChange(int aDelta) {
    Version().bundle_versioncode += aDelta;
    WriteVersion();
}

void sBuildVersion::WriteVersion() {
    // `Version()` loads first if need be, so the file keeps the fields that are not changed here.
    Version().patch = Clock::LocalNow().ToString("MMddHHmm");
    ComputeTexts();
    if (!Files::Write(kProjectFile, ToJson(mVersion)))
        throw std::runtime_error(Format("cannot write {0}", kProjectFile));
    Debug::Log("write setting");
}
