// The behaviour of the scene ui_gallery, which shows every widget.
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/recycling_grid.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class UiGallery : public Component {
public:
    void OnStart() override {
        // The items are empty because `UiGalleryRow` builds what it shows from the item's index
        // alone.
        for (int row = 0; row < mRows; ++row) mList->Add(std::make_shared<IReuseCellData>());
    }
    void OnUpdate() override {
        // Without the check on the dialog, Escape would report "Dialog closed" even when none was
        // open.
        if (Input::KeyPressed(Key::Escape) && mDialog->IsActiveSelf()) OnClick_Dialog(false);
    }
    void OnClick_Say(const std::string& text) { mStatus->SetText(text); }

private:
    void OnClick_Dialog(bool open) {
        mDialog->SetActive(open);
        OnClick_Say(open ? "Dialog opened" : "Dialog closed");
    }
    void OnChange_Toggle(const std::string& name, bool on) { OnClick_Say(name + (on ? " on" : " off")); }
    // A power of 0.756 fills the bar and the dial to 0.756 and reports "Power 76%".
    void OnChange_Power(float power) {
        mBar->SetValue(power);
        mDial->SetFillAmount(power);
        OnClick_Say(Format("Power {0}%", RoundToInt(power * 100)));
    }
    void OnSubmit_Name(const std::string& name) { OnClick_Say(Format("Welcome, {0}", name)); }

    Ref<Label> mStatus;
    Ref<SceneObject> mDialog;
    Ref<ProgressBar> mBar;
    Ref<Sprite> mDial;
    Ref<RecyclingGrid> mList;
    int mRows = 0;

    FIELDS(mStatus, mDialog, mBar, mDial, mList, mRows);
    HANDLERS(OnClick_Say, OnClick_Dialog, OnChange_Toggle, OnChange_Power, OnSubmit_Name);
};

class UiGalleryRow : public RecyclingCell {
public:
    void UpdateData(const RecyclingGrid::Item& data) override {
        mTitle->SetText(Format("Challenger {0}", data->Index() + 1));
        // Portraits repeat when there are more rows than names: with 3 names, index 4 takes name
        // 1. The list needs at least one name, since its size is the divisor.
        mPortrait->SetSpriteName(mPortraits[static_cast<size_t>(data->Index()) % mPortraits.size()]);
    }

private:
    // Sent by name, so that the row reaches `UiGallery::OnClick_Say` without a reference to the
    // gallery. That handler has to stay listed in the gallery's `HANDLERS`.
    void OnClick() { Object()->SendUp("OnClick_Say", {"Picked " + mTitle->Text()}); }

    Ref<Label> mTitle;
    Ref<Sprite> mPortrait;
    std::vector<std::string> mPortraits;

    FIELDS(mTitle, mPortrait, mPortraits);
    HANDLERS(OnClick);
};

REGISTER_COMPONENT(UiGallery);
REGISTER_COMPONENT(UiGalleryRow);
