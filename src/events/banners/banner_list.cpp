#include "events/banners/banner_list.h"

#include "frame/strings/global_string.h"
#include "platform/io/http_request.h"

namespace {

/// The files begin with a byte-order mark, which is skipped unseen.
constexpr size_t kMarkSize = 3;
/// A list of a few banners, as the hash list is: a host that sends more, or sends it slowly, holds the title no longer
/// than the hash list's deadline.
constexpr HttpLimit kListLimit = {.bytes = 256 << 10};

}  // namespace

RoutineOf<std::optional<std::string>> uBannerFetcher::CoFetch(std::string astrUrl, std::string astrFilter) {
    Debug::LogToFilterTime("=== Get Banner List From  : " + astrUrl, "InitStep");
    if (astrUrl.empty()) {
        Debug::LogToFilter("@@ Warning : url is null ", astrFilter);
        Debug::LogToFilter("=== End CoGetBannerList", astrFilter);
        co_return std::nullopt;
    }
    const HttpRequest request = HttpRequest::Get(astrUrl, {}, kListLimit);
    co_await request;
    if (!request.HasError() && request.Body().size() > kMarkSize) co_return request.Body().substr(kMarkSize);
    Debug::LogError((request.HasError() ? "!! Download CSV fail : " : " WWW is empty: ") + astrUrl);
    Debug::LogToFilterTime("=== Done ", "InitStep");
    co_return std::nullopt;
}

void uBannerFetcher::_get_langcode() {
    msLangCode = sMGRGlobalString::GetCurLangCode();
}

Banner uBannerFetcher::Localise(Banner aBanner) {
    const std::string ending = "_" + msLangCode + ".html";
    if (aBanner.gurl == 1 && !aBanner.url.empty()) aBanner.url += ending;
    if (aBanner.ghref == 1 && !aBanner.href.empty()) aBanner.href += ending;
    return aBanner;
}

void uBannerFetcher::LogJsonError(const std::exception& aError) {
    Debug::LogWarning(Format("@@ Warning : BannerListPack json error{0}", aError.what()));
}
