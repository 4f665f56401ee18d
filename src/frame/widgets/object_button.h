// A button that swaps one object for another while it is pressed.
#pragma once

#include "platform/ui/handler_list.h"

class Label;
class Table;

/// The theme's `objectButton` element makes one.
class UIObjectButton : public Component {
public:
    std::string Text() const;
    void SetText(std::string_view astrText);
    Color TextColor() const;
    void SetTextColor(Color aColor);
    /// False without a collider.
    bool isColliderEnabled() const;
    void SetIsColliderEnabled(bool abEnabled);

    void OnStart() override;

    HandlerList onClick;

private:
    void OnPress(bool abPressed);
    void OnClick();

    Ref<SceneObject> _ObjNormal, _ObjPress;
    OptionalRef<Table> _TableAlign;
    OptionalRef<Label> _LabelText;

    FIELDS(_ObjNormal, _ObjPress, _TableAlign, _LabelText, onClick);
    HANDLERS(OnPress, OnClick);
};
