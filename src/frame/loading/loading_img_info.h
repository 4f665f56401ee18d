// The illustrations and tips that loading screens choose from.
#pragma once

#include "frame/singleton.h"

/// An illustration, with the string keys of its title and description.
struct LoadingInfo {
    std::string img;
    std::string title;
    std::string desc;

    FIELDS(img, title, desc);
};

class sLoadingImgInfo : public InstanceSingleton<sLoadingImgInfo> {
public:
    struct LoadingImgList {
        std::vector<LoadingInfo> items;

        FIELDS(items);
    };

    /// Holds the list and the illustrations.
    static constexpr const char* kBundle = "ui/champspine";
    /// Where the list was authored.
    static constexpr const char* UI_LOADING_ITEM_LIST_PATH =
        "Assets/AssetBundles/BundleRes/ui/ChampSpine/loading_img_info.txt";

    /// Reads the list anew from the bundle, which must be open.
    Routine Init();
    /// Adds the entries of a downloaded list, which begins with a byte-order mark.
    static Routine CoLoadLoadingList(std::optional<std::string> astrUrl);

    /// A random entry; "error" in all three when there is none.
    void GetLoadingGSKEY(std::string& astrTitle, std::string& astrDesc, std::string& astrImg) const;
    /// The TID of a random tip.
    int GetTipGSKEY() const;

private:
    void Parse(std::string_view astrJson);

    std::vector<LoadingInfo> mLoadingItems;
};
