// The templates behind "registry.h".
#pragma once

#include "platform/scene/registry.h"

namespace binding {

// Only the two reference templates have a `Target`, which is what the `Reference` concept tests
// for. `kRequired` decides whether an empty field is reported as unbound.
template <class T>
struct RefTraits {};
template <class T>
struct RefTraits<Ref<T>> {
    using Target = T;
    static constexpr bool kRequired = true;
};
template <class T>
struct RefTraits<OptionalRef<T>> {
    using Target = T;
    static constexpr bool kRequired = false;
};

template <class T>
concept Reference = requires { typename RefTraits<T>::Target; };
// Strings would fit the shape of a list, so they are ruled out by name. Both `std::vector` and
// `std::array` pass; `Resize` tells them apart.
template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) {
    typename T::value_type;
    list.size();
    list[0];
};
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept NestedRecord = Record<T> && !std::is_base_of_v<Component, T>;

[[noreturn]] void ThrowBadText(std::string_view text, const std::type_info& wanted);
[[noreturn]] void ThrowLacksComponent(const SceneObject& object, const std::type_info& wanted);
std::vector<std::string> SplitList(std::string_view text, bool atBlanks);
// Not a template, so overload resolution prefers it to the general `Remap` below for a
// `NamedCall`, also for one inside a list or a nested record.
void Remap(NamedCall& call, const CopyMap& map);

// The default second argument lets the specialization unpack the alternatives of `FieldPointer`. T
// must match one exactly: `int` is writable by name, while `int64_t` and `double` are not.
template <class T, class Pointers = FieldPointer>
inline constexpr bool kWritableByName = false;
template <class T, class... Pointers>
inline constexpr bool kWritableByName<T, std::variant<Pointers...>> = (std::is_same_v<T*, Pointers> || ...);

// Declared ahead because `FieldLister` needs it, while its body needs the readers, which in turn
// list the fields of nested records.
template <class T>
const Field::Operations* OperationsOf();

// Visitor for `Reflect::Visit`. It stores the address of each visited field, so the list may be
// used only while the visited object lives and stays where it is.
struct FieldLister {
    std::vector<Field>& fields;

    template <class T>
    void operator()(std::string_view name, T& field) {
        fields.push_back({name, &field, OperationsOf<T>()});
    }
};

template <class T>
std::vector<Field> FieldsOfRecord(T& record) {
    std::vector<Field> fields;
    FieldLister lister{fields};
    Reflect::Visit(record, lister);
    return fields;
}

// No object, as from the path "none", gives an empty reference. An object without the wanted
// component is an error in the template and throws.
template <class T>
Ref<T> RefInto(SceneObject* object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        if (!object) return {};
        const Ref<T> component = object->GetComponent<T>();
        if (!component) ThrowLacksComponent(*object, typeid(T));
        return component;
    }
}

// A list that can grow is cleared first, so no old item keeps its values. A `std::array` cannot
// change its length: three places and two items given throw.
template <class T>
void Resize(T& list, size_t size) {
    if constexpr (requires { list.resize(size); }) {
        list.clear();
        list.resize(size);
    } else if (size != list.size()) {
        throw std::invalid_argument("needs exactly " + std::to_string(list.size()) + " items");
    }
}

// The order of the cases matters. A `ReadFieldText` overload wins over the general rules, so a
// type can define its own text form; named enums come before plain ones, which are read as
// numbers; a type that fits no case throws when it is read, not when it is compiled.
template <class T>
void ReadText(std::string_view text, T& value, const BindContext& context) {
    if constexpr (requires { ReadFieldText(text, value, context); }) {
        ReadFieldText(text, value, context);
    } else if constexpr (Reference<T>) {
        value = RefInto<typename RefTraits<T>::Target>(context.Resolve(text));
    } else if constexpr (NamedEnum<T>) {
        const auto member = ParseEnum<T>(text, true);
        if (!member) ThrowBadText(text, typeid(T));
        value = *member;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        int64_t number = 0;
        ReadFieldText(text, number, context);
        value = static_cast<T>(number);
    } else if constexpr (Optional<T>) {
        // Filled with a default first, so that the inner reader has a value to write to.
        value = typename T::value_type();
        ReadText(text, *value, context);
    } else if constexpr (List<T>) {
        using Item = typename T::value_type;
        if constexpr (Reference<Item>) {
            const auto objects = context.ResolveList(text);
            Resize(value, objects.size());
            for (size_t i = 0; i < objects.size(); ++i)
                value[i] = RefInto<typename RefTraits<Item>::Target>(objects[i]);
        } else {
            // Only numbers, booleans and enums may be parted by blanks. Other items can hold
            // blanks themselves, as the colour "gold 0.5" does.
            const auto words = SplitList(text, std::is_arithmetic_v<Item> || std::is_enum_v<Item>);
            Resize(value, words.size());
            for (size_t i = 0; i < words.size(); ++i) {
                // Read into a local and then moved, because an element of `std::vector<bool>` is a
                // proxy that cannot bind to `Item&`.
                Item item{};
                ReadText(words[i], item, context);
                value[i] = std::move(item);
            }
        }
    } else {
        ThrowBadText(text, typeid(T));
    }
}

// Tries the type's own node reader, then nested records, then lists. Anything else is read as text
// from the "value" attribute or, without one, from the element's text.
template <class T>
void ReadNode(const XmlNode& node, T& value, const BindContext& context) {
    if constexpr (requires { ReadFieldNode(node, value, context); }) {
        ReadFieldNode(node, value, context);
    } else if constexpr (NestedRecord<T>) {
        BindFields(FieldsOfRecord(value), node, context);
    } else if constexpr (List<T>) {
        // An element without children holds the list in its short text form. Otherwise each child
        // is one item, in order, whatever the child is called.
        if (node.children.empty()) return ReadText(node.AttributeOr("value", node.text), value, context);
        Resize(value, node.children.size());
        for (size_t i = 0; i < node.children.size(); ++i) {
            typename T::value_type item{};
            ReadNode(node.children[i], item, context);
            value[i] = std::move(item);
        }
    } else {
        ReadText(node.AttributeOr("value", node.text), value, context);
    }
}

// Declared ahead because it and `FieldRemapper` call each other to reach references at any depth
// of nested records.
template <class T>
void Remap(T& value, const CopyMap& map);

struct FieldRemapper {
    const CopyMap& map;

    template <class T>
    void operator()(std::string_view, T& field) {
        Remap(field, map);
    }
};

/// Points the references of a copied value into the copied tree.
template <class T>
void Remap(T& value, const CopyMap& map) {
    // When the map gives null, the reference keeps the target it was copied with. So a reference
    // to an object that the map does not know is shared by original and copy.
    if constexpr (Reference<T>) {
        using Target = typename RefTraits<T>::Target;
        if constexpr (std::is_same_v<Target, SceneObject>) {
            if (Tracked* copy = map(value.Get())) value = Ref<SceneObject>(static_cast<SceneObject*>(copy));
        } else if (Tracked* copy = map(dynamic_cast<Component*>(value.Get()))) {
            // Target may be an interface that is no `Component`, so the way there and back goes
            // through `Component` with a run-time cast.
            value = Ref<Component>(static_cast<Component*>(copy)).As<Target>();
        }
    } else if constexpr (NestedRecord<T>) {
        FieldRemapper remapper{map};
        Reflect::Visit(value, remapper);
    } else if constexpr (List<T>) {
        // Plain items hold no references. Skipping them also keeps `std::vector<bool>` out of the
        // loop, whose proxies would not bind to `auto&`.
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : value) Remap(item, map);
        }
    }
}

// One static table for each T, so a `Field` can keep a bare pointer to it. Its functions cast
// `void*` straight to T; they must be given the address of a T.
template <class T>
const Field::Operations* OperationsOf() {
    static constexpr Field::Operations kOperations{[](void* field, std::string_view text, const BindContext& context) {
                                                       ReadText(text, *static_cast<T*>(field), context);
                                                   },
                                                   [](void* field, const XmlNode& node, const BindContext& context) {
                                                       ReadNode(node, *static_cast<T*>(field), context);
                                                   },
                                                   [](void* field, const void* source, const CopyMap& map) {
                                                       *static_cast<T*>(field) = *static_cast<const T*>(source);
                                                       // Must follow the assignment, since the map is asked
                                                       // about the targets of the original.
                                                       Remap(*static_cast<T*>(field), map);
                                                   },
                                                   []([[maybe_unused]] const void* field) {
                                                       // Only a single `Ref` can be unbound. An
                                                       // `OptionalRef` may be empty, and a list is not
                                                       // looked into.
                                                       if constexpr (Reference<T>)
                                                           return RefTraits<T>::kRequired &&
                                                                  !*static_cast<const T*>(field);
                                                       return false;
                                                   },
                                                   []([[maybe_unused]] void* field) -> FieldPointer {
                                                       if constexpr (kWritableByName<T>) return static_cast<T*>(field);
                                                       return {};
                                                   }};
    return &kOperations;
}

double ArgAsNumber(const HandlerArg& arg);
std::string ArgAsText(const HandlerArg& arg);
Ref<SceneObject> ArgAsObject(const HandlerArg& arg);

template <class T>
T ConvertArg(const HandlerArgs& args, size_t index) {
    // Missing arguments become default values: a handler taking an `int` and a text, called with
    // one argument, gets an empty text. Surplus arguments are ignored.
    if (index >= args.size()) return T{};
    const HandlerArg& arg = args[index];
    if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
        return ArgAsObject(arg);
    } else if constexpr (Reference<T>) {
        using Target = typename RefTraits<T>::Target;
        const auto* component = std::get_if<Ref<Component>>(&arg);
        // A component that is itself a Target is passed on as it is, which matters when its object
        // has several. Otherwise the object is searched, and finding nothing gives an empty
        // reference instead of throwing.
        if (const auto exact = component ? component->As<Target>() : Ref<Target>()) return exact;
        const Ref<SceneObject> object = ArgAsObject(arg);
        return object ? object->GetComponent<Target>() : Ref<Target>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ArgAsText(arg);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        // There is no conversion here: an argument of another kind makes `std::get` throw.
        return std::get<Vector2>(arg);
    } else if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(ArgAsText(arg)).value();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(TruncateToInt(ArgAsNumber(arg)));
    } else {
        return static_cast<T>(ArgAsNumber(arg));
    }
}

/// A `string_view` parameter needs a text that lives through the call.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
using ArgStorage = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

// Pairs each parameter with the argument at its index. The converted values are temporaries that
// last until the call returns, so a handler must not keep a view or reference to them.
template <class T, class... Parameters, size_t... Indexes>
void Call(T& target, auto member, [[maybe_unused]] const HandlerArgs& args, std::index_sequence<Indexes...>) {
    (target.*member)(ConvertArg<ArgStorage<Parameters>>(args, Indexes)...);
}

// T is the registered class, while Owner may be a base that declares the method. The overloads
// accept methods, const methods and static functions.
template <class T>
struct HandlerLister {
    std::vector<ComponentType::Handler>& handlers;

    template <class Result, class Owner, class... Parameters>
    void operator()(std::string_view name, Result (Owner::*member)(Parameters...)) {
        Add<Parameters...>(name, member);
    }
    template <class Result, class Owner, class... Parameters>
    void operator()(std::string_view name, Result (Owner::*member)(Parameters...) const) {
        Add<Parameters...>(name, member);
    }
    template <class... Parameters>
    void operator()(std::string_view name, void (*function)(Parameters...)) {
        static_assert(sizeof...(Parameters) == 0, "a static handler takes no arguments");
        handlers.push_back({name, [function](Component&, const HandlerArgs&) { function(); }});
    }

    template <class... Parameters>
    void Add(std::string_view name, auto member) {
        // The cast is unchecked: the component passed in must be a T or derived from it.
        handlers.push_back({name, [member](Component& component, const HandlerArgs& args) {
                                Call<T, Parameters...>(static_cast<T&>(component), member, args,
                                                       std::index_sequence_for<Parameters...>());
                            }});
    }
};

}  // namespace binding

// The name is kept as a view, so its text must outlive the registry; the macro passes a literal.
// The result exists so that a static constant can run this at start-up.
template <class T>
bool ComponentType::Register(std::string_view name) {
    ComponentType type;
    type.name = name;
    type.type = &typeid(T);
    type.hooks = FrameHooksOf<T, Component>();
    // Also true for classes derived from T.
    type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    // `create` also stays null when T cannot be made without arguments.
    if constexpr (!std::is_abstract_v<T> && requires { new T; }) {
        type.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T); };
    }
    if constexpr (Reflect::kHasOwnFields<T>) {
        type.listFields = [](Component& component, std::vector<Field>& fields) {
            binding::FieldLister lister{fields};
            Reflect::Visit(static_cast<T&>(component), lister);
        };
    }
    if constexpr (Reflect::kHasOwnHandlers<T>) {
        binding::HandlerLister<T> lister{type.handlers};
        Reflect::VisitHandlers<T>(lister);
    }
    Add(std::move(type));
    return true;
}
