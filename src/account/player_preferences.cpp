/*
 * Keeps the player's settings on the device through Preferences, as pairs of a getter and a setter
 * that share one key. Nothing is cached or range-checked here: a getter reads the stored value at
 * each call, and a setter writes what it is given. Flags are stored as the integers 1 and 0.
 */
#include "account/player_manager.h"
#include "platform/app/preferences.h"

namespace {

// These strings name values already stored on devices, so changing one makes the old value
// unreachable under the new key.
constexpr const char* kPlayerGrade = "PlayerGrade";
constexpr const char* kLanguage = "LangIdx";
constexpr const char* kUseChamp = "UseChamp";
// One entry per champion: index 3 uses "ChampUseDeck_3".
constexpr const char* kUseDeck = "ChampUseDeck_{0}";
constexpr const char* kRankPopupTime = "RankPopupTime";
constexpr const char* kShowRankPopup = "ShowRankPopup";
constexpr const char* kReviewTime = "Review_Time";
constexpr const char* kReview = "Review";
constexpr const char* kConditions = "Conditions_{0}";
constexpr const char* kBGMVolume = "BGM Volume";
constexpr const char* kEffectVolume = "Effect Volume";
constexpr const char* kAutoDice = "Auto Dice";
constexpr const char* kFixNumber = "FixNumber_{0}";

}  // namespace

int sMGRPlayer::GetPlayerGrade() {
    return Preferences::GetInt(kPlayerGrade);
}

void sMGRPlayer::SetPlayerGrade(int aiTier) {
    Preferences::SetInt(kPlayerGrade, aiTier);
}

int sMGRPlayer::GetLangIdx() {
    // The default of -1 tells "no language chosen yet" from index 0.
    return Preferences::GetInt(kLanguage, -1);
}

void sMGRPlayer::SetLangIdx(int aiIndex) {
    Preferences::SetInt(kLanguage, aiIndex);
}

int sMGRPlayer::GetUseChamp() {
    // Champion 1 is in use until another has been stored.
    return Preferences::GetInt(kUseChamp, 1);
}

void sMGRPlayer::SetUseChamp(int aiChampIndex) {
    Preferences::SetInt(kUseChamp, aiChampIndex);
}

int sMGRPlayer::GetUseDeck(int aiChampIndex) {
    return Preferences::GetInt(Format(kUseDeck, aiChampIndex));
}

void sMGRPlayer::SetUseDeck(int aiChampIndex, int aiDeckIndex) {
    Preferences::SetInt(Format(kUseDeck, aiChampIndex), aiDeckIndex);
}

std::string sMGRPlayer::GetRankPopupTime() {
    return Preferences::GetString(kRankPopupTime);
}

void sMGRPlayer::SetRankPopupTime(std::string_view astrTime) {
    Preferences::SetString(kRankPopupTime, astrTime);
}

bool sMGRPlayer::GetShowRankPopup() {
    return Preferences::GetInt(kShowRankPopup) > 0;
}

void sMGRPlayer::SetShowRankPopup(bool abShow) {
    Preferences::SetInt(kShowRankPopup, abShow);
}

std::string sMGRPlayer::GetReviewTime() {
    return Preferences::GetString(kReviewTime);
}

void sMGRPlayer::SetReviewTime(std::string_view astrTime) {
    Preferences::SetString(kReviewTime, astrTime);
}

bool sMGRPlayer::GetLeaveReview() {
    return Preferences::GetInt(kReview) > 0;
}

void sMGRPlayer::SetLeaveReview(bool abLeft) {
    Preferences::SetInt(kReview, abLeft);
}

bool sMGRPlayer::GetConditions_Agree(int aiType) {
    return Preferences::GetInt(Format(kConditions, aiType)) > 0;
}

void sMGRPlayer::SetConditions_Agree(int aiType, bool abAgree) {
    Preferences::SetInt(Format(kConditions, aiType), abAgree);
}

std::string sMGRPlayer::GetEventBanner(std::string_view astrKey) {
    // The caller supplies the whole key, with no prefix added, so it must differ from the keys
    // above or the two would overwrite each other.
    return Preferences::GetString(astrKey);
}

void sMGRPlayer::SetEventBanner(std::string_view astrKey, std::string_view astrDay) {
    Preferences::SetString(astrKey, astrDay);
}

float sMGRPlayer::GetBGMVolume() {
    return Preferences::GetFloat(kBGMVolume, 1);
}

void sMGRPlayer::SetBGMVolume(float afVolume) {
    Preferences::SetFloat(kBGMVolume, afVolume);
}

float sMGRPlayer::GetEffectVolume() {
    return Preferences::GetFloat(kEffectVolume, 1);
}

void sMGRPlayer::SetBEffectVolume(float afVolume) {
    // Despite the extra B in the method's name, this writes the key that GetEffectVolume reads.
    Preferences::SetFloat(kEffectVolume, afVolume);
}

bool sMGRPlayer::GetInGameAutoDice() {
    // On by default, and only exactly 1 counts as on, whereas the other flags accept any number
    // above 0.
    return Preferences::GetInt(kAutoDice, 1) == 1;
}

void sMGRPlayer::SetInGameAutoDice(bool abAuto) {
    Preferences::SetInt(kAutoDice, abAuto);
}

void sMGRPlayer::GetDeviceFixNumber(std::span<int> aDigits) {
    // Each digit has its own key by position, so four digits use FixNumber_0 to FixNumber_3. The
    // span's length decides how many are read.
    for (int position = 0; int& digit : aDigits) digit = Preferences::GetInt(Format(kFixNumber, position++));
}

void sMGRPlayer::SetDeviceFixNumber(std::span<const int> aDigits) {
    // Writing fewer digits than before leaves the later positions with their old values.
    for (int position = 0; const int digit : aDigits) Preferences::SetInt(Format(kFixNumber, position++), digit);
}
