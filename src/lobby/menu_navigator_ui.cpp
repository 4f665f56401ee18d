/*
 * Switches the lobby between its menu entries. A tap records the new type, slides the marker to
 * its button, lights that button alone and reports the choice to the manager. The recorded type is
 * the shared state from which the marker's place is worked out. Touch is off during the slide.
 */
#include "lobby/menu_navigator_ui.h"

#include "frame/scene/scene_names.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/ui/collider.h"
#include "platform/ui/grid.h"

REGISTER_COMPONENT(uLobbyGNBButtons);
REGISTER_COMPONENT(uMenuNavigatorUI);

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void uLobbyGNBButtons::Select(bool abSelected) {
    _ON->SetActive(abSelected);
    _OFF->SetActive(!abSelected);
}

void uLobbyGNBButtons::SetTouchable(bool abTouchable) {
    _mBoxColl->SetEnabled(abTouchable);
}

void uMenuNavigatorUI::OnStart() {
    uDummyBaseUI::OnStart();
    OnChangeLanguage();
    // If the lobby scene is not found, a manager given through SetManager stays in place.
    if (const auto root = Scenes::Find(DF_SCENE_NAME::LOBBY)) mManager = root->GetComponent<INavigatorUIManager>();
}

void uMenuNavigatorUI::OnChangeLanguage() {
    // The grid must place the buttons first, because ChosenX reads the chosen button's position.
    // The marker then jumps there without a slide.
    _mAlign->Reposition();
    Vector3 position = _MovingBack->LocalPosition();
    position.x = ChosenX();
    _MovingBack->SetLocalPosition(position);
}

float uMenuNavigatorUI::ChosenX() const {
    return _GNB_Buttons.at(ToInt(beforMenuType))->Object()->LocalPosition().x;
}

void uMenuNavigatorUI::SetMenuType(MenuType aType) {
    if (aType == beforMenuType) return;
    beforMenuType = aType;
    Tween::MoveLocalX(_MovingBack, ChosenX(), kSlideSeconds).Eased(Ease::InOutCirc).OnComplete({this, [this] {
                                                                                                    SetTouchable(true);
                                                                                                }});
    for (int i = 0; i < std::ssize(_GNB_Buttons); ++i) _GNB_Buttons[i]->Select(i == ToInt(aType));
    // The slide's OnComplete gives touch back, so a second tap cannot start another slide while
    // this one runs.
    SetTouchable(false);
    if (mManager) mManager->SelectMenu(aType);
}

void uMenuNavigatorUI::SetTouchable(bool abTouchable) {
    for (const auto& button : _GNB_Buttons) button->SetTouchable(abTouchable);
}

void uMenuNavigatorUI::Open() {
    uDummyBaseUI::Open();
    SetActive(true);
}

void uMenuNavigatorUI::Close() {
    uDummyBaseUI::Close();
    SetActive(false);
}

void uMenuNavigatorUI::FadeIn(float time) {
    uDummyBaseUI::FadeIn(time);
    SetTouchable(true);
}

void uMenuNavigatorUI::FadeOut(float time) {
    uDummyBaseUI::FadeOut(time);
    SetTouchable(false);
}
