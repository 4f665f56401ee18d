/*
 * Looks a property up once, on construction, and from then on reads and writes it as a Vector4 or
 * as text. Transform values and the active flag go through the object. Fields are reached by a raw
 * pointer into a component, so each use first checks that the component still exists.
 */
#include "platform/anim/property.h"

namespace {

// True when Pack accepts what the pointer leads to. Any other field reads as zero and is left
// unchanged by Set.
template <class Pointer>
concept Blendable = requires(Pointer field) { Pack(*field); };

}  // namespace

Property::Property(const Ref<SceneObject>& object, PropertyKind kind, std::string_view field)
    : mObject(object), mKind(kind) {
    if (!object) return;
    if (kind == PropertyKind::Field) FindField(field);
    // When no component has an alpha field, a color is looked for and the pointer is narrowed to
    // its a member, so Set leaves the other parts of the color alone.
    if (kind == PropertyKind::Alpha && !FindField("alpha") && FindField("color")) {
        if (Color** color = std::get_if<Color*>(&mField)) mField = &(*color)->a;
    }
}

bool Property::FindField(std::string_view name) {
    // A name like "Label.size" looks for size only in components that match the type Label, and an
    // unknown type matches none. A plain name takes the first component that has such a field.
    const size_t dot = name.find('.');
    const bool qualified = dot != std::string_view::npos;
    const ComponentType* type = qualified ? ComponentType::Find(name.substr(0, dot)) : nullptr;
    for (const auto& component : mObject->OwnedComponents()) {
        if (qualified && !(type && type->matches(*component))) continue;
        mField = ::FindField(*component, qualified ? name.substr(dot + 1) : name);
        if (std::holds_alternative<std::monostate>(mField)) continue;
        mComponent = component.get();
        return true;
    }
    return false;
}

Property::operator bool() const {
    return mKind == PropertyKind::Field || mKind == PropertyKind::Alpha ? bool(mComponent) : bool(mObject);
}

Vector4 Property::Get() const {
    if (!*this) return Vector4(0);
    switch (mKind) {
        case PropertyKind::Position: return Pack(mObject->LocalPosition());
        case PropertyKind::Rotation: return Pack(mObject->LocalEuler());
        case PropertyKind::Scale: return Pack(mObject->LocalScale());
        case PropertyKind::Active: return Pack(mObject->IsActiveSelf());
        default: break;
    }
    return std::visit(
        []<class Pointer>([[maybe_unused]] Pointer field) {
            if constexpr (Blendable<Pointer>) return Pack(*field);
            return Vector4(0);
        },
        mField);
}

void Property::Set(Vector4 value) const {
    if (!*this) return;
    switch (mKind) {
        case PropertyKind::Position: return mObject->SetLocalPosition(value);
        case PropertyKind::Rotation: return mObject->SetLocalEuler(value);
        case PropertyKind::Scale: return mObject->SetLocalScale(value);
        case PropertyKind::Active: return mObject->SetActive(Unpack<bool>(value));
        default: break;
    }
    std::visit(
        [&]<class Pointer>([[maybe_unused]] Pointer field) {
            if constexpr (Blendable<Pointer>) *field = Unpack<std::remove_pointer_t<Pointer>>(value);
        },
        mField);
    mComponent->OnFieldsChanged();
}

std::string Property::GetText() const {
    return *this && IsText() ? *std::get<std::string*>(mField) : std::string();
}

void Property::SetText(const std::string& text) const {
    // An equal text returns early, so a clip that shows the same key frame after frame does not
    // call OnFieldsChanged each time.
    if (!*this || !IsText() || *std::get<std::string*>(mField) == text) return;
    *std::get<std::string*>(mField) = text;
    mComponent->OnFieldsChanged();
}
