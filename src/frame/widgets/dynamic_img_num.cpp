/*
 * Shows an integer by switching digit sprites on and off in fixed places. OnCreate measures the
 * sprites, clones the commas and the minus from the first digit and sets out the places once;
 * after that Draw picks the digits, hides unused sprites and passes the width to Align.
 * SetDImgNumValue either draws at once or starts a count, which OnUpdate advances tick by tick
 * through the same Draw. mDigitValue must match the sprites, because ShowDigit skips a digit that
 * has not changed.
 */
#include "frame/widgets/dynamic_img_num.h"

#include "frame/log/debug.h"
#include "platform/anim/widget_tween.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uDynamicImgNum);

namespace {

constexpr int kQuestionMark = -1;
constexpr int kDigitsInGroup = 3;
constexpr float kPopSeconds = 0.09f;

int CountDigits(int64_t aiNumber) {
    int count = 1;
    while (aiNumber /= 10) ++count;
    return count;
}

void PlaceLeftOf(const Sprite& aSprite, const Sprite& aNeighbour, float afDistance) {
    aSprite.Object()->SetLocalPosition(aNeighbour.Object()->LocalPosition() - kRight * afDistance);
}

}  // namespace

void uDynamicImgNum::OnCreate() {
    mDigitImgs = _AlignPivot->GetComponentsInChildren<Sprite>();
    if (mDigitImgs.empty()) return Debug::LogError("### Error : ImageNum has no digit sprites", Object());
    for (const auto& digit : mDigitImgs) digit->SetNativeSize();
    mDigitValue.assign(mDigitImgs.size(), 0);
    mDigitWidth = mDigitImgs[0]->Width();

    // Seven digits need (7 - 1) / 3 = 2 commas, and three need none.
    const int commaCount = _UseComma ? (DigitCount() - 1) / kDigitsInGroup : 0;
    for (int i = 0; i < commaCount; ++i) mCommas.push_back(CreateMark(mCommaSpriteName));
    if (!mCommas.empty()) mCommaWidth = mCommas[0]->Width();
    mMinus = CreateMark(mMinusSpriteName);

    PlaceDigits();
    SetTintColor(_TintColor);
    // The object may be drawn before its start, and must not show a row of zeros then.
    OnStart();
}

void uDynamicImgNum::OnStart() {
    // With mbAni lowered for this one draw, digits change without the pop; a running count goes on
    // afterwards.
    const bool counting = std::exchange(mbAni, false);
    Draw(counting ? RoundToInt(mfAniValue) : mValue);
    mbAni = counting;
}

Ref<Sprite> uDynamicImgNum::CreateMark(const std::string& astrSpriteName) const {
    const Ref<SceneObject> object = mDigitImgs[0]->Object()->Clone(_AlignPivot);
    object->SetName(astrSpriteName);
    object->SetLocalScale(kOne);
    const auto mark = object->GetComponent<Sprite>();
    mark->SetSpriteName(astrSpriteName);
    mark->SetNativeSize();
    return mark;
}

void uDynamicImgNum::PlaceDigits() {
    for (int place = 1; place < DigitCount(); ++place) {
        const Sprite& previous = *mDigitImgs[place - 1];
        const bool afterComma = _UseComma && place % kDigitsInGroup == 0;
        // With a pitch of 22 and a comma 8 wide, places 0 to 2 sit at 0, -22 and -44 from the
        // first, the comma at -66 and place 3 at -74.
        if (afterComma) PlaceLeftOf(*mCommas[place / kDigitsInGroup - 1], previous, Pitch());
        const Vector3 at = previous.Object()->LocalPosition();
        mDigitImgs[place]->Object()->SetLocalPosition({at.x - Pitch() - (afterComma ? mCommaWidth : 0), at.y, 0});
    }
}

void uDynamicImgNum::SetDImgNumValue(int aiValue, bool abAni) {
    mQMark = false;
    mbAni = abAni;
    // The count starts from the previous target, even if an earlier count had not reached it.
    mfAniValue = std::exchange(mValue, aiValue);
    if (!abAni) return Draw(mValue);
    mfAniDeltaValue = mValue - mfAniValue;
    mfRemainTime = _AniDuration;
    mfDeltaTime = 0;
}

void uDynamicImgNum::SetQMark(bool abQMark) {
    mQMark = abQMark;
    mbAni = false;
    Draw(mValue);
}

void uDynamicImgNum::SetTintColor(Color aColor) {
    _TintColor = aColor;
    for (const auto& digit : mDigitImgs) digit->SetColor(aColor);
    for (const auto& comma : mCommas) comma->SetColor(aColor);
    if (mMinus) mMinus->SetColor(aColor);
}

void uDynamicImgNum::OnUpdate() {
    if (!mbAni) return;
    mfDeltaTime += Time::Delta();
    if (mfDeltaTime < _UpdateTick) return;
    // The time left over is carried to the next tick, and a frame takes one tick at most.
    mfDeltaTime -= _UpdateTick;
    mfRemainTime -= _UpdateTick;
    // Decided before the draw, so the last tick lands exactly on mValue and does not pop. From 100
    // to 200 in 1 second, the first tick of 0.03 shows 200 - 0.97 * 100 = 103.
    mbAni = mfRemainTime > 0;
    mfAniValue = mbAni ? mValue - mfRemainTime / _AniDuration * mfAniDeltaValue : mValue;
    Draw(RoundToInt(mfAniValue));
}

void uDynamicImgNum::Draw(int64_t aiValue) {
    if (mDigitImgs.empty()) return;
    int64_t rest = std::abs(aiValue);
    if (CountDigits(rest) > DigitCount())
        return Debug::Log(Format("!-- ImageNum Overflow : {0} Max:{1}", rest, std::string(mDigitImgs.size(), '9')));

    mbDrawn = true;
    mDrawnValue = aiValue;
    mbDrawnQMark = mQMark;
    const int digits = mQMark ? 1 : CountDigits(rest);
    for (int place = 0; place < DigitCount(); ++place, rest /= 10) {
        mDigitImgs[place]->SetActive(place < digits);
        if (place < digits) ShowDigit(place, mQMark ? kQuestionMark : static_cast<int>(rest % 10));
    }
    const int commas = _UseComma ? (digits - 1) / kDigitsInGroup : 0;
    for (int i = 0; i < std::ssize(mCommas); ++i) mCommas[i]->SetActive(i < commas);

    const bool negative = !mQMark && aiValue < 0;
    mMinus->SetActive(negative);
    if (negative) PlaceLeftOf(*mMinus, *mDigitImgs[digits - 1], Pitch());
    // A pitch includes a gap, and the last one is taken off: -1234 with a pitch of 22, a gap of 2,
    // a comma 8 wide and a minus 12 wide makes 88 - 2 + 8 + 14 = 108.
    Align(Pitch() * digits - _GapX + mCommaWidth * commas + (negative ? mMinus->Width() + _GapX : 0));
}

std::string uDynamicImgNum::ShownText() const {
    if (!mbDrawn) return {};
    if (mbDrawnQMark) return "?";
    const std::string digits = std::to_string(mDrawnValue < 0 ? -mDrawnValue : mDrawnValue);
    std::string text = mDrawnValue < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 a comma goes in where six digits remain, and again where three do.
        if (_UseComma && i > 0 && (digits.size() - i) % kDigitsInGroup == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void uDynamicImgNum::ShowDigit(int aiPlace, int aiDigit) {
    if (std::exchange(mDigitValue[aiPlace], aiDigit) == aiDigit) return;
    Sprite& sprite = *mDigitImgs[aiPlace];
    sprite.SetSpriteName(aiDigit == kQuestionMark ? mQMarkSpriteName : mSpritesName.at(aiDigit));
    if (!mbAni) return;
    sprite.Object()->SetLocalScale(Vector3(_AniSize));
    ScaleTween::Begin(sprite.Object(), kPopSeconds, kOne)->ease = Ease::InOutSine;
}

void uDynamicImgNum::Align(float afWidth) {
    if (std::exchange(mVisibleWidth, afWidth) != afWidth) mNeedRepostion = true;
    // Digits grow leftwards, so left alignment moves the pivot right by the whole width and centre
    // by half; right leaves it in place.
    if (_Align != eAlign::right) _AlignPivot->SetLocalPosition({_Align == eAlign::left ? afWidth : afWidth / 2, 0, 0});
}
