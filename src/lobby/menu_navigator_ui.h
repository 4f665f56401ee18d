// The bar at the foot of the lobby, which switches its panels.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class Grid;
class INavigatorUIManager;

// One entry of the bar: a lit and an unlit object, of which Select shows one, and a collider that
// takes the touch.
class uLobbyGNBButtons : public Component {
public:
    void Select(bool abSelected);
    void SetTouchable(bool abTouchable);

private:
    Ref<SceneObject> _ON, _OFF;
    Ref<Collider> _mBoxColl;
    FIELDS(_ON, _OFF, _mBoxColl);
};

class uMenuNavigatorUI : public uDummyBaseUI {
public:
    // The values index _GNB_Buttons, so the buttons must be listed in this order: ChampDisplay is
    // 0, Battle is 2.
    NESTED_ENUM(MenuType, ChampDisplay, DeckEdit, Battle, Community, Shop);
    static constexpr int mShadowDepth = 5;

    void SetManager(Ref<INavigatorUIManager> aManager) { mManager = std::move(aManager); }
    /// Does nothing for the entry that is chosen already.
    void SetMenuType(MenuType aType);

    void OnClick_Champion() { SetMenuType(MenuType::ChampDisplay); }
    void OnClick_DeckEdit() { SetMenuType(MenuType::DeckEdit); }
    void OnClick_Battle() { SetMenuType(MenuType::Battle); }
    void OnClick_Community() { SetMenuType(MenuType::Community); }
    void OnClick_Shop() { SetMenuType(MenuType::Shop); }

    UITYPE UIType() const override { return UITYPE::NAVIGATOR; }
    void OnStart() override;
    void OnChangeLanguage() override;
    void Open() override;
    void Close() override;
    void FadeIn(float time) override;
    void FadeOut(float time) override;

private:
    // Used as the marker's own local x, so the marker and the buttons need matching parent
    // coordinates.
    float ChosenX() const;
    void SetTouchable(bool abTouchable);

    Ref<SceneObject> _MovingBack;
    std::vector<Ref<uLobbyGNBButtons>> _GNB_Buttons;
    Ref<Grid> _mAlign;
    FIELDS(_MovingBack, _GNB_Buttons, _mAlign);
    HANDLERS(OnClick_Champion, OnClick_DeckEdit, OnClick_Battle, OnClick_Community, OnClick_Shop);

    // May be null; the bar then still moves but reports nothing.
    Ref<INavigatorUIManager> mManager;
    // OnStart places the marker by this value, so the bar begins at Battle.
    MenuType beforMenuType = MenuType::Battle;
};

class INavigatorUIManager {
public:
    // Called as the slide starts, not when it ends.
    virtual void SelectMenu(uMenuNavigatorUI::MenuType aType) = 0;

protected:
    ~INavigatorUIManager() = default;
};
