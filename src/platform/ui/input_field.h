#pragma once

#include "platform/ui/handler_list.h"

class Label;
struct Keystroke;
enum class Key;

/// One line of editable text. It brings its own collider when the object has none.
class InputField : public Component {
public:
    /// The one that typing goes to, or empty.
    static Ref<InputField> Focused();

    const std::string& Text() const { return mText; }
    /// Cuts it to the limit. Runs `onChange`, with the text, when that changes it.
    void SetText(std::string_view value);
    const std::string& Hint() const { return mHint; }
    void SetHint(std::string_view value);
    bool HasFocus() const { return mFocused; }
    void SetFocus(bool focus);
    /// Runs `onSubmit` with the text, as the enter key does.
    void Submit();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Label> label;
    /// In characters; 0 is none.
    int limit = 0;
    bool submitOnBlur = false;
    /// Fades the label while it shows the hint.
    float hintAlpha = 0.45f;
    HandlerList onChange, onSubmit;

private:
    void OnSelect(bool selected);
    void Take(const Keystroke& stroke);
    void TakeShortcut(Key key);
    void Replace(size_t from, size_t to, std::string_view typed);
    void Change(std::string text);
    void DropFocus();
    void Show();

    std::string mText, mHint;
    /// In characters.
    size_t mCaret = 0;
    std::string mComposition;
    bool mFocused = false, mAllSelected = false;
    int mShownCaret = 0;
    double mTypedAt = 0;

    FIELDS(mText, mHint, label, limit, submitOnBlur, hintAlpha, onChange, onSubmit);
    HANDLERS(OnSelect, Submit);
};
