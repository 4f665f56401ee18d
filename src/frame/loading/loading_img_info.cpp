/*
 * Keeps a list of illustrations read from JSON and hands out random picks. `Init` empties the list
 * and fills it from the bundle, while `CoLoadLoadingList` adds to the shared instance's list from
 * a URL; both end in `Parse`. Tips come from a fixed range of IDs and need no list.
 */
#include "frame/loading/loading_img_info.h"

#include "frame/start_setting.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/io/http_request.h"

namespace {

constexpr int kFirstTip = 2151, kLastTip = 2199;
constexpr size_t kByteOrderMarkSize = 3;
constexpr std::string_view kLoadFilter = "#Loading#", kParseFilter = "#ConInfo#";

}  // namespace

Routine sLoadingImgInfo::Init() {
    // Cleared before loading, so a second call does not double the entries, and a failed one
    // leaves none.
    mLoadingItems.clear();
    Debug::Log("_get_loading_list", kLoadFilter);
    std::optional<std::string> list;
    // With editor resources the bundle is not asked, and the missing list leads to the warning
    // below.
    if (!sStartSetting::isEditorRsc()) {
        list = AssetBundleManager::InstantiateToAssetBundle<std::optional<std::string>>(kBundle, "loading_img_info");
    }
    if (list) {
        Parse(*list);
    } else {
        Debug::LogWarning("@@ Warning : Loading list fail", kLoadFilter);
    }
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

Routine sLoadingImgInfo::CoLoadLoadingList(std::optional<std::string> astrUrl) {
    Debug::LogToFilter(Format("=== Get LoadingImgInfo : {0}", astrUrl), "InitStep");
    if (!astrUrl) {
        Debug::Log("@@ Warning : url is null ");
        Debug::Log("=== End CoLoadLoadingList");
        co_return;
    }
    const HttpRequest request = HttpRequest::Get(*astrUrl);
    co_await request;
    if (request.HasError()) {
        Debug::LogWarning("@@ Warning : Download fail : " + *astrUrl);
    } else if (request.Body().size() <= kByteOrderMarkSize) {
        Debug::LogError(" WWW is empty: " + *astrUrl);
    } else {
        // The first three bytes are cut without a look at them, so a list without the mark would
        // lose the start of its JSON.
        Instance()->Parse(std::string_view(request.Body()).substr(kByteOrderMarkSize));
        Debug::Log(" Done : LoadingImgInfo" + *astrUrl);
    }
    Debug::LogToFilter("=== Done", "InitStep");
}

void sLoadingImgInfo::Parse(std::string_view astrJson) {
    // Parsing fills a local list, so an error halfway leaves the entries already held untouched.
    LoadingImgList list;
    try {
        if (astrJson.empty()) {
            Debug::Log("@@ Warning : Invalid LoadingList", kParseFilter);
        } else {
            FillFromJson(astrJson, list);
        }
    } catch (const JsonError& error) {
        return Debug::Log(Format("@@ Warning : LoadingList json error{0}", error.what()), kParseFilter);
    }
    if (list.items.empty()) Debug::Log("@@ Warning : Blank LoadingList", kParseFilter);
    for (LoadingInfo& item : list.items) {
        Debug::Log("LoadingList Url: " + item.img + " href: " + item.title, kParseFilter);
        // Moved only after logging, because the move may leave the strings empty.
        mLoadingItems.push_back(std::move(item));
    }
}

void sLoadingImgInfo::GetLoadingGSKEY(std::string& astrTitle, std::string& astrDesc, std::string& astrImg) const {
    if (mLoadingItems.empty()) {
        astrTitle = astrDesc = astrImg = "error";
        return;
    }
    // The upper end is left out, so the size itself is never drawn as an index.
    const LoadingInfo& item = mLoadingItems[Random::Range(0, static_cast<int>(mLoadingItems.size()))];
    astrTitle = item.title;
    astrDesc = item.desc;
    astrImg = item.img;
}

int sLoadingImgInfo::GetTipGSKEY() const {
    // One is added so that the last tip can be drawn too.
    return Random::Range(kFirstTip, kLastTip + 1);
}
