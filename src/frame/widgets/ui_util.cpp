/*
 * Turns codes into texts, colours and icon names by indexing constant tables through one shared
 * range check, so an unknown code ends in a fallback and not in a read beyond the table. Card
 * sorting builds on three-way comparisons that yield a negative, zero or positive number. The
 * picture setters share one step that loads an atlas from its bundle unless the sprite already
 * uses it. Nothing here keeps state between calls; results follow from the arguments, the static
 * tables, the localised texts and the clock.
 */
#include "frame/widgets/ui_util.h"

#include "account/records/card_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/custom_color.h"
#include "frame/strings/local_text.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/app/device.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"

namespace {

constexpr int kRefreshHourUtc = 2;

// Position is meaning: emotion 1 is "hi" and emotion 6 is "provoke". The suffix is also the tail
// of a text key, so reordering or renaming an entry changes which line is spoken.
constexpr const char* kEmotionSuffixes[] = {"hi", "thank", "sorry", "sad", "great", "provoke"};
constexpr int kFirstThought = 10;
constexpr const char* kThoughtKeys[] = {"emotion_think_01", "emotion_think_02", "emotion_think_03"};

// `format` spells out its colour as markup, apart from `color`, so a new shade has to be entered
// in both.
struct GradeLook {
    const char* key;
    const char* format;
    Color color;
};
// Indexed by grade code minus `e_NORMAL`, so the rows must stay in the order of the codes, without
// gaps.
constexpr GradeLook kGrades[] = {
    {"deck_filter_01", "[cccccc]{0}[-]", CustomColor::GradeNormal},
    {"deck_filter_02", "[4cc2ff]{0}[-]", CustomColor::GradeRare},
    {"deck_filter_03", "[b44ed6]{0}[-]", CustomColor::GradeHero},
    {"deck_filter_04", "[ffcd56]{0}[-]", CustomColor::GradeLegend},
};

struct RaceLook {
    const char* key;
    const char* icon;
    Color color;
};
// Indexed by race code minus `RACE_DEMON`; a new race belongs at the place its code gives it.
constexpr RaceLook kRaces[] = {
    {"race_ingame_name_01", E_CARD_RACE_ICON_NAME::RACE_DEMON, CustomColor::Race_Demon},
    {"race_ingame_name_02", E_CARD_RACE_ICON_NAME::RACE_PLANT, CustomColor::Race_Plant},
    {"race_ingame_name_03", E_CARD_RACE_ICON_NAME::RACE_FAIRY, CustomColor::Race_Fairy},
    {"race_ingame_name_04", E_CARD_RACE_ICON_NAME::RACE_ELEMENTAL, CustomColor::Race_Elemental},
    {"race_ingame_name_05", E_CARD_RACE_ICON_NAME::RACE_ASSASSIN, CustomColor::Race_Assassin},
    {"race_ingame_name_06", E_CARD_RACE_ICON_NAME::RACE_WIZARD, CustomColor::Race_Wizard},
    {"race_ingame_name_07", E_CARD_RACE_ICON_NAME::RACE_KNIGHTAGE, CustomColor::Race_Knightage},
    {"race_ingame_name_08", E_CARD_RACE_ICON_NAME::RACE_GOBLIN, CustomColor::Race_Goblin},
    {"race_ingame_name_09", E_CARD_RACE_ICON_NAME::RACE_PALACE, CustomColor::Race_Palace},
    {"race_ingame_name_10", E_CARD_RACE_ICON_NAME::RACE_WITCH, CustomColor::Race_Witch},
};

/// The entry for a code, in a table whose codes count up from `aiFirst`; null outside it.
template <class T, size_t Count>
const T* EntryOf(const T (&aTable)[Count], int aiFirst, int aiCode) {
    // The range is checked before the subtraction is used as an index. With the thoughts, which
    // start at 10, code 11 gives entry 1, while 9 and 13 give null.
    return aiCode >= aiFirst && aiCode < aiFirst + static_cast<int>(Count) ? &aTable[aiCode - aiFirst] : nullptr;
}

// For looks that must exist whatever the code; GetCardGradeText looks the code up itself, so that
// an unknown grade gets no name.
const GradeLook& GradeOrNormal(int aiGrade) {
    const GradeLook* grade = EntryOf(kGrades, E_CARD_GRADE::e_NORMAL, aiGrade);
    return grade ? *grade : kGrades[0];
}

const RaceLook* RaceOf(int aiRace) {
    return EntryOf(kRaces, E_CARD_RACE::RACE_DEMON, aiRace);
}

int Compare(int a, int b) {
    // Yields -1, 0 or 1. A plain a - b could overflow for values far apart.
    return (a > b) - (a < b);
}

// The cost counts only between cards of the same type, and the name only at the same cost. Names
// are compared as localised, so the order can differ from one language to another.
int CompareCards(const uCardTemplate& a, const uCardTemplate& b) {
    if (const int order = Compare(a.miCardType, b.miCardType)) return order;
    if (const int order = Compare(a.miCost, b.miCost)) return order;
    return CompareNames(LocalText(a.mstrName), LocalText(b.mstrName));
}

// True when the sprite ends up on the wanted atlas. The sprite is touched only after the bundle
// has delivered, so a failed load leaves the old atlas in place.
bool TakeAtlas(Sprite& aSprite, std::string_view astrBundle, std::string_view astrAtlas) {
    if (astrAtlas.empty()) return false;
    if (aSprite.Atlas() == astrAtlas) return true;
    if (!AssetBundleManager::InstantiateToAssetBundle<Asset>(astrBundle, astrAtlas)) return false;
    aSprite.SetAtlas(astrAtlas);
    return true;
}

void SetImage(Sprite& aSprite, std::string_view astrBundle, std::string_view astrAtlas, std::string_view astrName) {
    // The name is tested first, so an empty one does not even switch the atlas. The name is set
    // after the atlas, and only if that was taken, because a sprite name means something only
    // within its atlas.
    if (!astrName.empty() && TakeAtlas(aSprite, astrBundle, astrAtlas)) aSprite.SetSpriteName(astrName);
}

}  // namespace

std::string uUIUtil::GetTimeText(double afSeconds) {
    constexpr double kLongest = 1e15;
    // Converting a NaN or an out-of-range double to an integer is undefined, hence the test and
    // the clamp. NaN needs its own test since std::clamp would hand it back unchanged.
    const auto total = std::isnan(afSeconds) ? 0 : static_cast<int64_t>(std::clamp(afSeconds, -kLongest, kLongest));
    const struct {
        const char* key;
        int64_t count;
        std::string Text() const { return LocalText(key, count); }
    } units[] = {{"etc_com_time_06", total / DateTime::kSecondsPerDay},
                 {"etc_com_time_07", total % DateTime::kSecondsPerDay / DateTime::kSecondsPerHour},
                 {"etc_com_time_08", total % DateTime::kSecondsPerHour / DateTime::kSecondsPerMinute},
                 {"etc_com_time_09", total % DateTime::kSecondsPerMinute}};

    // The search stops before the seconds, which thus serve as the fallback: a total of zero or
    // below has no positive unit and is shown as seconds.
    const auto* seconds = std::end(units) - 1;
    const auto* largest = std::find_if(units, seconds, [](const auto& unit) { return unit.count > 0; });
    // The test for the seconds comes first, as no entry follows them. 183600 seconds give 2 days
    // and 3 hours; 10805 seconds give 3 hours alone, because the minutes are 0 and the 5 seconds
    // are dropped.
    if (largest == seconds || largest[1].count == 0) return largest->Text();
    return Format("{0} {1}", largest->Text(), largest[1].Text());
}

DateTime uUIUtil::GetNextRefreshTime() {
    const DateTime now = Clock::UtcNow(), today = now.Date().AddHours(kRefreshHourUtc);
    // At 01:30 this is 02:00 of the same day, at 02:01 that of the next day. At 02:00 exactly it
    // is the present moment, so the remaining time is 0.
    return today < now ? today.AddDays(1) : today;
}

std::string uUIUtil::GetRefreshRemainTimeText() {
    return GetTimeText(GetNextRefreshTime() - Clock::UtcNow());
}

std::string uUIUtil::GetEmotionSuffix(int aiEmotionID) {
    const auto* suffix = EntryOf(kEmotionSuffixes, 1, aiEmotionID);
    return suffix ? *suffix : "";
}

std::optional<std::string> uUIUtil::GetEmotionText(std::string_view astrChampName, int aiEmotionID) {
    // Thoughts come first because their texts are shared by all champions. Other emotions build a
    // key from the champion's name, such as the name followed by "_hi".
    if (const auto* key = EntryOf(kThoughtKeys, kFirstThought, aiEmotionID)) return LocalText(*key);
    const std::string suffix = GetEmotionSuffix(aiEmotionID);
    if (suffix.empty()) return std::nullopt;
    return LocalText(Format("{0}_{1}", astrChampName, suffix));
}

// Both cards need their template row, which is read without a test. The TID settles what type,
// cost and name leave equal, so two different cards do not tie.
int uUIUtil::SortCard(const uCardInfo& a, const uCardInfo& b) {
    const int order = CompareCards(*a.CardTemplate, *b.CardTemplate);
    return order != 0 ? order : Compare(a.CardTemplate->miTID, b.CardTemplate->miTID);
}

int uUIUtil::SortCard(int aiTIDa, int aiTIDb) {
    const auto *a = FindRow<uCardTemplate>(aiTIDa), *b = FindRow<uCardTemplate>(aiTIDb);
    return a && b ? CompareCards(*a, *b) : 0;
}

// An insertion sort: the cards before `next` are already placed, and `next` moves in front of the
// first one it precedes. Costs 3, 1, 2 of one type become 1, 3, 2 and then 1, 2, 3. It only walks
// the range, so it stays within bounds even where missing rows make the comparison inconsistent.
// The work grows with the square of the count.
void uUIUtil::SortCards(std::vector<int>& aTIDs) {
    for (auto next = aTIDs.begin(); next != aTIDs.end(); ++next) {
        const auto place = std::find_if(aTIDs.begin(), next, [&](int aiTID) { return SortCard(*next, aiTID) < 0; });
        // Without a later card `place` is `next`, and the rotation changes nothing.
        std::rotate(place, next, next + 1);
    }
}

std::string uUIUtil::GetGradeColorText(int aiGrade, std::string_view astrText) {
    return Format(GradeOrNormal(aiGrade).format, astrText);
}

std::string uUIUtil::GetGradeColorText(int aiGrade, int aiNumber) {
    return GetGradeColorText(aiGrade, ToText(aiNumber));
}

Color uUIUtil::GetGradeColor(int aiGrade) {
    return GradeOrNormal(aiGrade).color;
}

std::string uUIUtil::GetCardGradeText(int aiGrade) {
    const GradeLook* grade = EntryOf(kGrades, E_CARD_GRADE::e_NORMAL, aiGrade);
    return grade ? LocalText(grade->key) : "";
}

std::string uUIUtil::GetCardRaceText(int aiRace) {
    const RaceLook* race = RaceOf(aiRace);
    return race ? LocalText(race->key) : "";
}

std::string uUIUtil::GetCardRaceIconName(int aiRace) {
    const RaceLook* race = RaceOf(aiRace);
    return race ? race->icon : "";
}

Color uUIUtil::GetCardRaceIconBGColor(int aiRace) {
    const RaceLook* race = RaceOf(aiRace);
    return race ? race->color : kWhite;
}

void uUIUtil::SetCardImage(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName) {
    SetImage(*aSprite, "ui/cardillust", astrAtlas, astrName);
}

void uUIUtil::SetProductImage(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName) {
    SetImage(*aSprite, "ui/productimage", astrAtlas, astrName);
}

void uUIUtil::SetEventBannerImg(const Ref<Sprite>& aSprite, std::string_view astrAtlas, std::string_view astrName) {
    SetImage(*aSprite, "ui/eventimg", astrAtlas, astrName);
}

void uUIUtil::SetSpriteAtlas(const Ref<Sprite>& aSprite, std::string_view astrAtlas) {
    TakeAtlas(*aSprite, "ui/productimage", astrAtlas);
}

void uUIUtil::SetLoadingImg(const Ref<Picture>& aTexture, std::string_view astrName) {
    if (astrName.empty()) return;
    // The texture is replaced only by an image that was really loaded; otherwise the previous one
    // stays.
    if (ImagePtr image = AssetBundleManager::InstantiateToAssetBundle<ImagePtr>("ui/loading", astrName))
        aTexture->SetTexture(std::move(image));
}
