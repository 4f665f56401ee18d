// One thing about a scene object that a clip or a tween component can drive.
#pragma once

#include "platform/anim/blend.h"
#include "platform/scene/registry.h"

enum class PropertyKind { Position, Rotation, Scale, Active, Alpha, Field };

class Property {
public:
    Property() = default;
    /// `field` is "name" or "Component.name". `Alpha` is that of the object's panel, else of its widget.
    Property(const Ref<SceneObject>& object, PropertyKind kind, std::string_view field = {});

    /// False when the object has no such thing, or it is gone. Then reads give zero and writes do nothing.
    explicit operator bool() const;
    Vector4 Get() const;
    void Set(Vector4 value) const;
    bool IsText() const { return std::holds_alternative<std::string*>(mField); }
    std::string GetText() const;
    void SetText(const std::string& text) const;

private:
    bool FindField(std::string_view name);

    Ref<SceneObject> mObject;
    PropertyKind mKind = PropertyKind::Field;
    Ref<Component> mComponent;
    FieldPointer mField;
};
