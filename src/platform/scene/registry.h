// Makes component classes known by name, with their fields and handlers. Only source files need this.
#pragma once

#include <array>
#include <functional>
#include <tuple>
#include <typeinfo>

#include "platform/core/xml.h"
#include "platform/scene/component.h"

/// Put it in the class's source file, which must see the whole type of every `Ref` among its fields.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AT(Class, __COUNTER__)
#define REGISTER_COMPONENT_AT(Class, counter) REGISTER_COMPONENT_AS(Class, counter)
#define REGISTER_COMPONENT_AS(Class, counter) \
    static const bool kComponentRegistered##counter = ComponentType::Register<Class>(#Class)

/// What a field's text is read against.
struct BindContext {
    /// The object that holds the component.
    SceneObject& self;
    /// The top of the tree being built. Searches go no higher.
    SceneObject* root = nullptr;
    /// Collects the fields that stay unbound, for the content check.
    std::vector<std::string>* unbound = nullptr;

    /// Follows a path as docs/engine.md describes. "none" gives nothing; a path that leads nowhere throws.
    SceneObject* Resolve(std::string_view path) const;
    /// Paths between commas, where "Grid/*" stands for all children.
    std::vector<SceneObject*> ResolveList(std::string_view paths) const;
};

/// From the objects and components of a tree to those of its copy.
using CopyMap = std::function<Tracked*(const Tracked*)>;

/// The kinds of field that can be written by name at run time, as clips do.
using FieldPointer = std::variant<std::monostate, bool*, int*, float*, Vector2*, Vector3*, Color*, std::string*>;

/// One listed field of a live object, with its type erased.
struct Field {
    struct Operations {
        void (*readText)(void* field, std::string_view text, const BindContext& context);
        void (*readNode)(void* field, const XmlNode& node, const BindContext& context);
        void (*copy)(void* field, const void* source, const CopyMap& map);
        bool (*isUnbound)(const void* field);
        FieldPointer (*pointer)(void* field);
    };

    std::string_view name;
    void* address;
    const Operations* operations;

    /// True for its own name and, for a member such as `mFontSize`, for "fontSize".
    bool IsCalled(std::string_view key) const;
};

struct ComponentType {
    struct Handler {
        std::string_view name;
        std::function<void(Component&, const HandlerArgs&)> call;
    };

    std::string_view name;
    const std::type_info* type = nullptr;
    FrameHooks hooks = 0;
    /// Null for an abstract class.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*matches)(const Component&) = nullptr;
    void (*listFields)(Component&, std::vector<Field>&) = nullptr;
    std::vector<Handler> handlers;

    template <class T>
    static bool Register(std::string_view name);
    static void Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    /// Null when the component's own class is not registered.
    static const ComponentType* Of(const Component& component);
};

/// The fields of a component's class and of its registered bases.
std::vector<Field> ListFields(Component& component);
/// Empty when there is no such field or it is of another kind. After writing, call `OnFieldsChanged`.
FieldPointer FindField(Component& component, std::string_view name);
/// Sets fields from a node's attributes and child elements. Throws `XmlError`.
void BindFields(const std::vector<Field>& fields, const XmlNode& node, const BindContext& context);
bool HasHandler(const Component& component, std::string_view name);
/// False when it has none of that name. An exception is logged.
bool CallHandler(Component& component, std::string_view name, const HandlerArgs& args = {});

// How a template's text becomes a value. Each throws `std::invalid_argument`. An overload beside a new type, or
// `void ReadFieldNode(const XmlNode&, T&, const BindContext&)` for a nested element, makes it usable as a field.
void ReadFieldText(std::string_view text, bool& value, const BindContext&);
void ReadFieldText(std::string_view text, int& value, const BindContext&);
void ReadFieldText(std::string_view text, int64_t& value, const BindContext&);
void ReadFieldText(std::string_view text, float& value, const BindContext&);
void ReadFieldText(std::string_view text, double& value, const BindContext&);
/// "\n" is a line break.
void ReadFieldText(std::string_view text, std::string& value, const BindContext&);
/// One number fills every part; two numbers leave z as it is.
void ReadFieldText(std::string_view text, Vector2& value, const BindContext&);
void ReadFieldText(std::string_view text, Vector3& value, const BindContext&);
void ReadFieldText(std::string_view text, Vector4& value, const BindContext&);
void ReadFieldText(std::string_view text, Rect& value, const BindContext&);
/// "#rrggbb", "#rrggbbaa" or a colour of the theme, optionally followed by an alpha: "gold 0.5".
void ReadFieldText(std::string_view text, Color& value, const BindContext&);
void ReadFieldText(std::string_view text, Curve& value, const BindContext&);
void ReadFieldText(std::string_view text, NamedCall& value, const BindContext& context);

#include "platform/scene/registry_impl.h"
