// One field list for each type. It drives JSON, template binding, copying and animation by name.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

/// Lists the fields of a record or the authored fields of a component. The members' names are the keys.
/// A component lists only its own: those of its bases are found through their registration.
#define FIELDS(...) FIELDS_WITH_PREAMBLE(, __VA_ARGS__)

/// The same for a record that extends another: the base's fields come first.
#define FIELDS_AFTER(Base, ...) FIELDS_WITH_PREAMBLE(Reflect::Visit(static_cast<Base&>(*this), visitor);, __VA_ARGS__)

#define FIELDS_WITH_PREAMBLE(preamble, ...)                                                \
    template <class Visitor>                                                               \
    void VisitFields(Visitor& visitor) {                                                   \
        preamble static constexpr auto kNames =                                            \
            Reflect::SplitNames<Reflect::CountNames<Visitor>(#__VA_ARGS__)>(#__VA_ARGS__); \
        Reflect::VisitEach(visitor, kNames.data() __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                                                      \
    void DeclaresFields() {}                                                               \
    friend struct ::Reflect

/// The way in to field and handler lists, which may be private.
struct Reflect {
    template <class T>
    static constexpr bool kHasFields = requires { &T::DeclaresFields; };
    /// False when the list is only inherited.
    template <class T>
    static constexpr bool kHasOwnFields =
        requires { requires std::is_same_v<decltype(&T::DeclaresFields), void (T::*)()>; };
    template <class T>
    static constexpr bool kHasOwnHandlers =
        requires { requires std::is_same_v<decltype(&T::DeclaresHandlers), void (T::*)()>; };

    /// Calls `visitor(name, field)` for each field.
    template <class T, class Visitor>
    static void Visit(T& record, Visitor& visitor) {
        record.VisitFields(visitor);
    }
    template <class T, class Visitor>
    static void VisitHandlers(Visitor& visitor) {
        T::template VisitHandlers<T>(visitor);
    }

    /// A template only so that the work is put off until a list is used.
    template <class>
    static constexpr size_t CountNames(const char* list) {
        size_t count = *list ? 1 : 0;
        for (; *list; ++list) count += *list == ',';
        return count;
    }

    template <size_t Count>
    static constexpr std::array<std::string_view, Count> SplitNames(const char* list) {
        std::array<std::string_view, Count> names;
        for (auto& name : names) {
            while (*list == ',' || *list == ' ') ++list;
            const char* start = list;
            while (*list && *list != ',' && *list != ' ') ++list;
            name = {start, static_cast<size_t>(list - start)};
        }
        return names;
    }

    template <class Visitor, class... Fields>
    [[gnu::always_inline]] static void VisitEach([[maybe_unused]] Visitor& visitor,
                                                 [[maybe_unused]] const std::string_view* name, Fields&... fields) {
        (visitor(*name++, fields), ...);
    }
};

template <class T>
concept Record = Reflect::kHasFields<T>;
