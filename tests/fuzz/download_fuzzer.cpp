// Reads any bytes as each thing that the content hosts hand over: the connecting info, the hash list, a banner
// list, a reply envelope, a page for the web view and a bundle with its manifest.
#include <cstdint>
#include <cstdlib>

#include "events/banners/banner_list.h"
#include "net/records/cdn_records.h"
#include "net/records/web_record.h"
#include "platform/scene/assets.h"
#include "platform/services/web_view.h"

namespace {

template <class T>
void Read(std::string_view text) {
    try {
        FromJson<T>(text);
    } catch (const JsonError&) {
    }
}

void ReadBundle(std::string_view bytes) {
    const auto bundle = Bundle::FromZip("fuzz", bytes);
    if (!bundle) return;
    for (const std::string& path : bundle->Paths()) {
        if (!bundle->Find(path)) std::abort();
    }
    Read<AssetBundleManifest>(bundle->Find(AssetBundleManifest::kAssetName).Bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Read<ConnectingInfo>(bytes);
    Read<HashPack>(bytes);
    Read<std::vector<Banner>>(bytes);
    Read<AckBase>(bytes);

    // The page's markup never shows.
    const WebPage page = WebPage::FromHtml(bytes);
    if (page.title.find('\f') != page.title.npos || page.text.find('\f') != page.text.npos) std::abort();

    ReadBundle(bytes);
    return 0;
}
