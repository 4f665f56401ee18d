// Member functions that buttons, clips and messages call by name.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"

class Component;
class SceneObject;

/// It converts to the handler's parameter: a number, enumeration, truth value, text, vector, or `Ref` to an object
/// or to a component of it. A missing argument is empty and a spare one is dropped.
using HandlerArg = std::variant<bool, int, float, std::string, Vector2, Ref<SceneObject>, Ref<Component>>;
using HandlerArgs = std::vector<HandlerArg>;

/// Lists the members of a component that can be called by name. They may be private, but not overloaded.
#define HANDLERS(...)                               \
    template <class Self, class Visitor>            \
    static void VisitHandlers(Visitor& visitor) {   \
        HANDLERS_RESCAN(HANDLERS_EACH(__VA_ARGS__)) \
    }                                               \
    void DeclaresHandlers() {}                      \
    friend struct ::Reflect

#define HANDLERS_EACH(name, ...) \
    visitor(#name, &Self::name); \
    __VA_OPT__(HANDLERS_AGAIN HANDLERS_PARENS(__VA_ARGS__))
#define HANDLERS_AGAIN() HANDLERS_EACH
#define HANDLERS_PARENS ()
#define HANDLERS_RESCAN(...) HANDLERS_RESCAN4(HANDLERS_RESCAN4(HANDLERS_RESCAN4(HANDLERS_RESCAN4(__VA_ARGS__))))
#define HANDLERS_RESCAN4(...) HANDLERS_RESCAN2(HANDLERS_RESCAN2(HANDLERS_RESCAN2(HANDLERS_RESCAN2(__VA_ARGS__))))
#define HANDLERS_RESCAN2(...) HANDLERS_RESCAN1(HANDLERS_RESCAN1(__VA_ARGS__))
#define HANDLERS_RESCAN1(...) __VA_ARGS__

/// A handler bound by name, as a field that a template fills:
///   "OnClick_Close"          the nearest component here or above that lists it
///   "OnClick_Tab(2, true)"   with arguments; "@path" is an object, so "@." is the one that holds the field
///   "../Menu:OnClick_Open"   on the object at a path
struct NamedCall {
    Ref<Component> target;
    std::string handler;
    HandlerArgs args;

    explicit operator bool() const { return static_cast<bool>(target); }
    /// Calls it with its own arguments followed by `extra`. An exception is logged.
    void operator()(const HandlerArgs& extra = {}) const;
};
