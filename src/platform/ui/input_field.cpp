/*
 * Edits one line of text from the frame's keystrokes and shows it in a label. While focused,
 * `OnUpdate` hands strokes to `Take`, which edits through `Replace`; that and `SetText` end in
 * `Change`, which stores the text, redraws with `Show` and then tells the listeners. `mCaret`
 * counts code points of the text, while the label's caret counts glyphs in view. Focus is held in
 * `mFocused`, `focusedField`, the selection of `UiCamera` and the text caret of `Input`, which
 * `OnSelect` and `DropFocus` keep in step.
 */
#include "platform/ui/input_field.h"

#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_camera.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr float kSelectedAlpha = 0.7f;

Ref<InputField> focusedField;

std::u32string Printable(std::string_view text) {
    std::u32string letters = ToCodePoints(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || letter == U'\x7f'; });
    return letters;
}

// Steps as `Font::Next` does, because one glyph may take several code points and the label's caret
// counts glyphs.
int GlyphCount(std::u32string_view letters) {
    const std::string text = ToUtf8(letters);
    int count = 0;
    for (std::string_view rest = text; !rest.empty(); Font::Next(rest)) ++count;
    return count;
}

/// How many letters have to scroll out on the left for the end of `letters` to be in view.
size_t ScrolledOut(std::u32string_view letters, const Label& label) {
    // Half a letter size is held back. A width of 100 and a size of 20 leave 90, so of five
    // letters 30 wide the last three stay and the result is 2.
    float room = label.size.x - label.fontSize / 2;
    size_t first = letters.size();
    while (first > 0 && (room -= Font::Advance(letters[first - 1], {label.fontSize, label.bold})) >= 0) --first;
    return label.size.x > 0 ? first : 0;
}

}  // namespace

Ref<InputField> InputField::Focused() {
    return focusedField;
}

void InputField::OnCreate() {
    Object()->GetOrAddComponent<Collider>();
    Show();
}

void InputField::SetText(std::string_view value) {
    std::u32string letters = ToCodePoints(value);
    if (limit > 0 && std::ssize(letters) > limit) letters.resize(static_cast<size_t>(limit));
    // Set before `Change`, whose `Show` cuts the text at the caret.
    mCaret = letters.size();
    Change(ToUtf8(letters));
}

void InputField::SetHint(std::string_view value) {
    mHint = value;
    Show();
}

void InputField::SetFocus(bool focus) {
    if (focus) {
        UiCamera::Select(Object());
        // Does nothing if the selection has already delivered the message, as `OnSelect` ignores a
        // state it is in.
        OnSelect(true);
    } else if (mFocused) {
        UiCamera::Select(nullptr);
    }
}

void InputField::Submit() {
    onSubmit({mText});
}

void InputField::OnSelect(bool selected) {
    if (selected == mFocused || !IsActiveAndEnabled()) return;
    if (!selected) {
        // A half-composed syllable is kept as text when the selection goes. The exchange empties
        // it first, or `Show` would draw it twice.
        if (!mComposition.empty()) Replace(mCaret, mCaret, std::exchange(mComposition, {}));
        DropFocus();
        if (submitOnBlur) Submit();
        return;
    }
    mFocused = true;
    focusedField = this;
    mCaret = ToCodePoints(mText).size();
    mTypedAt = Time::Real();
    const Ref<Camera> camera = Camera::ForLayer(Object()->Layer());
    // Without a camera the spot is (0, 0) and not empty, because an empty one would turn the input
    // method off.
    Input::SetTextCaret(camera ? Vector2(camera->WorldToScreenPoint(label->WorldCorners()[0])) : Vector2(0));
    Show();
}

// Unlike a lost selection, this discards the composition and submits nothing.
void InputField::OnDisable() {
    DropFocus();
}

void InputField::DropFocus() {
    if (!mFocused) return;
    mFocused = mAllSelected = false;
    mComposition.clear();
    focusedField = nullptr;
    Input::SetTextCaret(std::nullopt);
    Input::FeedComposition({});
    // `mFocused` is already false, so a deselect message that comes of this stops at the first
    // check of `OnSelect` and cannot submit again.
    if (UiCamera::SelectedObject() == Object()) UiCamera::Select(nullptr);
    Show();
}

void InputField::OnUpdate() {
    if (!mFocused) return;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        mTypedAt = Time::Real();
        Take(stroke);
        // Enter, Escape or a listener may have ended the focus; the remaining strokes are then not
        // for this field.
        if (!mFocused) return;
    }
    // The arrow keys, Home and End move `mCaret` without redrawing, so any keystroke leads to
    // `Show` here.
    if (!Input::Keystrokes().empty() || mComposition != Input::Composition()) {
        mComposition = Input::Composition();
        Show();
    }
    // The cycle lasts one second from the last keystroke: after 1.2 seconds the remainder is 0.2
    // and the caret is lit, after 1.7 it is dark.
    const bool lit = std::fmod(Time::Real() - mTypedAt, 2 * kBlinkSeconds) < kBlinkSeconds;
    label->caret = lit && !mAllSelected ? mShownCaret : -1;
}

void InputField::Take(const Keystroke& stroke) {
    if (!stroke.text.empty()) {
        mComposition.clear();
        return Replace(mCaret, mCaret, stroke.text);
    }
    // While a syllable is being put together the keys are the input method's.
    if (!mComposition.empty()) return;
    if (stroke.control) return TakeShortcut(stroke.key);

    const size_t length = ToCodePoints(mText).size();
    // Clamped to the text, so Backspace at the start and Delete at the end erase an empty range.
    const size_t before = mCaret > 0 ? mCaret - 1 : 0, after = std::min(mCaret + 1, length);
    switch (stroke.key) {
        case Key::Backspace: return Replace(before, mCaret, {});
        case Key::Delete: return Replace(mCaret, after, {});
        case Key::Left: mCaret = before; break;
        case Key::Right: mCaret = after; break;
        case Key::Home: mCaret = 0; break;
        case Key::End: mCaret = length; break;
        case Key::Escape: return SetFocus(false);
        // The focus goes first, so that a submit listener may focus the field again without having
        // it undone.
        case Key::Enter: DropFocus(); return Submit();
        default: return;
    }
    mAllSelected = false;
}

void InputField::TakeShortcut(Key key) {
    if (key == Key{'a'}) mAllSelected = !mText.empty();
    // Copying takes the whole text, selected or not, as there is no partial selection.
    if (key == Key{'c'} || key == Key{'x'}) Clipboard::SetText(mText);
    if (key == Key{'x'}) SetText({});
    if (key == Key{'v'}) Replace(mCaret, mCaret, Clipboard::Text());
}

void InputField::Replace(size_t from, size_t to, std::string_view typed) {
    std::u32string letters = ToCodePoints(mText), added = Printable(typed);
    if (mAllSelected) {
        from = 0;
        to = letters.size();
    }
    letters.erase(from, to - from);
    // Counted after the erasure: a limit of 10 with 8 letters left takes 2 of 5 pasted ones. The
    // lower bound of 0 keeps a text already over the limit from wrapping to a huge count.
    if (limit > 0) added = added.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(limit - std::ssize(letters), 0)));
    letters.insert(from, added);
    mCaret = from + added.size();
    Change(ToUtf8(letters));
}

void InputField::Change(std::string text) {
    const bool changed = text != mText;
    mText = std::move(text);
    mAllSelected = false;
    Show();
    // Runs last, when text, caret and label agree, so a listener may set the text again.
    if (changed) onChange({mText});
}

void InputField::Show() {
    if (!label) return;
    const bool hinting = mText.empty() && !mFocused;
    // Just the hint may hold markup; what the player types is shown as it is.
    label->markup = hinting;
    label->maxLines = 1;
    label->overflow = hinting ? Overflow::Shrink : Overflow::Ellipsis;
    label->caret = -1;
    label->SetAlpha(hinting ? hintAlpha : mAllSelected ? kSelectedAlpha : 1);
    if (!mFocused) return label->SetText(hinting ? mHint : mText);

    const std::u32string letters = ToCodePoints(mText);
    // With "abcd", the caret at 2 and "x" being composed, this is "abx". If one letter scrolls
    // out, the label gets "bxcd" and its caret stands after 2 glyphs.
    std::u32string upToCaret = letters.substr(0, mCaret) + ToCodePoints(mComposition);
    upToCaret.erase(0, ScrolledOut(upToCaret, *label));
    mShownCaret = GlyphCount(upToCaret);
    label->SetText(ToUtf8(upToCaret + letters.substr(mCaret)));
}
