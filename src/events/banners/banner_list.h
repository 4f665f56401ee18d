// A banner, and what the two banner managers have in common.
#pragma once

#include "platform/core/json.h"
#include "platform/scene/component.h"

struct Banner {
    std::string url;
    /// The details page; empty for none.
    std::string href;
    /// 1 when that address has a page for each language.
    int gurl = 0, ghref = 0;
    /// 0 for an event banner that is dropped when the list is first asked for.
    int repeat = 0;
    /// The shortcut into the lobby; `uiidx` 0 for none.
    int uiidx = 0, uitab = 0, uiopt = 0;

    FIELDS(url, href, gurl, ghref, repeat, uiidx, uitab, uiopt);
};

/// Shared, since a fetch that is still running fills the list that was handed out.
using BannerList = std::shared_ptr<std::vector<Banner>>;

class uBannerFetcher {
public:
    virtual ~uBannerFetcher() = default;
    virtual void _load_web_banner_list(std::string_view astrText) = 0;

protected:
    /// Gives the file's text after its first three bytes. Nothing, and logged, when there is none.
    static RoutineOf<std::optional<std::string>> CoFetch(std::string astrUrl, std::string astrFilter);
    /// False, and logged, for a text that does not parse.
    template <class Pack>
    static bool Parse(std::string_view astrText, Pack& aPack);
    static void _get_langcode();
    /// Points the addresses at the pages of the player's language.
    static Banner Localise(Banner aBanner);

    bool mInitEvent = false;

private:
    static void LogJsonError(const std::exception& aError);

    static inline std::string msLangCode;
};

template <class Pack>
bool uBannerFetcher::Parse(std::string_view astrText, Pack& aPack) {
    try {
        FillFromJson(astrText, aPack);
        return true;
    } catch (const JsonError& error) {
        LogJsonError(error);
        return false;
    }
}
