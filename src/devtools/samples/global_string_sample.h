// Switches the language from buttons, and counts the switches in a text of the string table.
#pragma once

#include "frame/strings/global_string.h"

class Label;

class uKX_GlobalStringSample : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;
    /// A change from anywhere, not only from these buttons.
    void LanguageChangeCallback() { RefreshLable(); }
    void RefreshLable();

    void BT_ko();
    void BT_en();
    void BT_jp();

private:
    void ChangeTo(E_LANGUAGE_MODE aeLanguage);

    int mChangeCnt = 0;
    Ref<Label> _LabelChangeCnt;

    FIELDS(_LabelChangeCnt);
    HANDLERS(BT_ko, BT_en, BT_jp);
};
