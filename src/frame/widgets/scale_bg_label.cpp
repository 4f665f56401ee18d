/*
 * Fits a background to a label's text and opens and closes the whole with a scale tween and an
 * animator state. Setting a text first balances its lines and then measures it, since the wrapping
 * decides the printed size. The callback given to `Open` is kept and runs when `Close` has
 * finished.
 */
#include "frame/widgets/scale_bg_label.h"

#include <algorithm>

#include "frame/log/debug.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uScaleBGLabel);

namespace {

constexpr float kOpeningScale = 0.2f, kClosedScale = 0.95f;
/// A last line shorter than this share of the longest looks left behind.
constexpr float kShortestLastLine = 0.25f;
/// Each try takes this share of the full width off, up to the last.
constexpr float kNarrowingStep = 0.04f;
constexpr int kNarrowingTries = 8;

bool EndsWithAStraggler(const TextLayout& aLayout) {
    const auto lines = aLayout.Lines();
    if (lines.size() < 2) return false;
    const float widest = std::ranges::max(lines, {}, &TextLayout::Line::width).width;
    // With a longest line of 400, a last line of 90 is a straggler and one of 100 is not.
    return lines.back().width < widest * kShortestLastLine;
}

}  // namespace

std::string uScaleBGLabel::Text() const {
    return _LabelText->Text();
}

void uScaleBGLabel::SetLabelText(std::string_view astrText) {
    _LabelText->SetText(astrText);
    BalanceLines();
    SetBGScale();
}

void uScaleBGLabel::BalanceLines() {
    Label& label = *_LabelText;
    // The width is remembered at the first text, because the tries below change the label's size
    // and later texts would otherwise start from a narrowed one.
    if (!mWrapWidth) mWrapWidth = label.size.x;
    const float full = *mWrapWidth;
    label.SetSize({full, label.size.y});
    if (full <= 0 || !EndsWithAStraggler(label.Layout())) return;
    const size_t lines = label.Layout().Lines().size();
    for (int i = 1; i <= kNarrowingTries; ++i) {
        // A full width of 500 is tried at 480, 460 and so on down to 340.
        label.SetSize({full * (1 - kNarrowingStep * static_cast<float>(i)), label.size.y});
        const TextLayout& layout = label.Layout();
        // One more line means the label has become too narrow, and further tries would only be
        // narrower, so the full width is restored.
        if (layout.Lines().size() != lines) break;
        if (!EndsWithAStraggler(layout)) return;
    }
    label.SetSize({full, label.size.y});
}

void uScaleBGLabel::SetBGScale() {
    // Measures the printed text, not the label's box, and drops fractions: 203.6 with a padding of
    // 40 gives 243.
    const Vector2 size = glm::trunc(_LabelText->PrintedSize() + Vector2(_mPaddingX, _mPaddingY));
    if (_SpriteBG_glow) _SpriteBG_glow->SetSize(size);
    if (_SpriteBG) _SpriteBG->SetSize(size);
}

void uScaleBGLabel::Open(Action aCallback) {
    mbClosing = false;
    SetActive(true);
    // Replaces the callback of an earlier `Open` that has not been closed yet.
    mCallback = std::move(aCallback);
    Object()->SetLocalScale(Vector3(kOpeningScale));
    if (_Animator) _Animator->Reset();
    PlayAtOnce("ani_open");
    mScaleTweener.Kill();
    mScaleTweener = Tween::Scale(Object(), 1, mfOpenAniDuringTime)
                        .Eased(Ease::OutExpo)
                        .OnComplete({this, &uScaleBGLabel::OpenComplete});
}

void uScaleBGLabel::Close() {
    mbClosing = true;
    // Stops an opening still under way, so that two tweens do not pull at the same scale.
    mScaleTweener.Kill();
    mScaleTweener =
        Tween::Scale(Object(), kClosedScale, mfCloseAniDuringTime).OnComplete({this, &uScaleBGLabel::CloseComplete});
    PlayAtOnce("ani_close");
}

void uScaleBGLabel::CloseComplete() {
    // Hidden before the callback runs, so a callback that opens the label again leaves it visible.
    SetActive(false);
    Debug::Log("EndAni");
    mCallback();
}

void uScaleBGLabel::Great() {
    if (_Animator) _Animator->Play("ani_great");
}

void uScaleBGLabel::PlayAtOnce(std::string_view astrState) {
    if (!_Animator) return;
    _Animator->Play(astrState);
    // Applies the new state now, so the old pose is not seen until the animator's next update.
    _Animator->Evaluate();
}
