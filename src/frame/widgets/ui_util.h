// Turns game values into texts, colours and pictures, the same way on every screen.
#pragma once

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

class Picture;
class Sprite;
class uCardInfo;

class uUIUtil {
public:
    static constexpr Color _ColorGP = Color::FromBytes(249, 210, 55);
    static constexpr Color _ColorGEM = Color::FromBytes(28, 223, 255);
    static constexpr Color _ColorDisable = Color::FromBytes(157, 157, 157);
    static constexpr Color _ColorNeedCost = Color::FromBytes(255, 0, 0);

    static constexpr std::string_view kProductAtlas = "Product_Atlas", kEventAtlas = "Event_Atlas";

    /// The largest unit, and the next one unless it is 0: "2d 5h", "3h", "59s".
    static std::string GetTimeText(double afSeconds);
    /// The next 02:00 UTC, when everything daily starts over. In UTC.
    static DateTime GetNextRefreshTime();
    static std::string GetRefreshRemainTimeText();

    static std::string GetEmotionSuffix(int aiEmotionID);
    /// Absent for an emotion without a line.
    static std::optional<std::string> GetEmotionText(std::string_view astrChampName, int aiEmotionID);

    /// By type, cost, name and TID: below 0, 0 or above 0.
    static int SortCard(const uCardInfo& a, const uCardInfo& b);
    /// By type, cost and name. A TID without a row equals every other, so this must not be given to `std::sort`.
    static int SortCard(int aiTIDa, int aiTIDb);
    /// Sorts by the above, whatever rows are missing. Equal cards keep their order.
    static void SortCards(std::vector<int>& aTIDs);

    static std::string GetGradeColorText(int aiGrade, std::string_view astrText);
    static std::string GetGradeColorText(int aiGrade, int aiNumber);
    static Color GetGradeColor(int aiGrade);
    static std::string GetCardGradeText(int aiGrade);
    static std::string GetCardRaceText(int aiRace);
    static std::string GetCardRaceIconName(int aiRace);
    static Color GetCardRaceIconBGColor(int aiRace);

    // An empty name, or an atlas that its bundle does not offer, leaves the sprite as it is.
    static void SetCardImage(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName);
    static void SetProductImage(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName);
    static void SetEventBannerImg(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName);
    /// An atlas of product pictures.
    static void SetSpriteAtlas(const Ref<Sprite>& aSprite, std::string_view astrAtlas);
    static void SetLoadingImg(const Ref<Picture>& aTexture, std::string_view astrName);
    static void GetLoaiingList() {}

    /// Makes what a control's `HandlerList` takes.
    struct Event {
        static Action Create(Action aCallback) { return aCallback; }
        static NamedCall Create(Ref<Component> aTarget, std::string astrMethod, HandlerArgs aArgs = {}) {
            return {std::move(aTarget), std::move(astrMethod), std::move(aArgs)};
        }
    };
};
