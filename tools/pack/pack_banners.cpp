/*
 * Rebuilds the banner and page folders of the CDN from the content, checking banner lists as JSON
 * and copying pages unchanged.
 */
#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "tools/pack/pack.h"

namespace {

/// The game skips a list's first three bytes unseen, so they must be the byte-order mark.
std::string BannerList(const std::string& aPath) {
    const std::string text(WithoutByteOrderMark(ReadSource(aPath)));
    try {
        // Parsed only to find errors. What is served is the source text, with exactly one mark
        // whether or not the source had one.
        const JsonDocument checked(text);
    } catch (const JsonError& error) {
        throw std::runtime_error(aPath + ": " + error.what());
    }
    return "\xEF\xBB\xBF" + text;
}

void PackFolder(const PackFolders& aFolders, const std::string& aFolder, std::string (*aRead)(const std::string&)) {
    // Clears out files whose source no longer exists.
    std::filesystem::remove_all(aFolders.cdn + aFolder);
    for (const std::string& name : Files::List(aFolders.content + aFolder)) {
        WriteOutput(aFolders.cdn + aFolder + "/" + name, aRead(aFolders.content + aFolder + "/" + name));
    }
}

}  // namespace

void PackBanners(const PackFolders& aFolders) {
    PackFolder(aFolders, "/banners", BannerList);
    PackFolder(aFolders, "/pages", ReadSource);
}
