// Enumerations whose members can be turned into their names and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares `enum class Name : int32_t`. A value is a literal, `1 << n`, or an earlier member.
#define NAMED_ENUM(Name, ...)                                      \
    enum class Name : int32_t { __VA_ARGS__ };                     \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

/// The same inside a class.
#define NESTED_ENUM(Name, ...)                                            \
    enum class Name : int32_t { __VA_ARGS__ };                            \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int32_t value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return mMembers; }
    const Member* Find(int32_t value) const;
    std::string NameOf(int32_t value) const;
    std::optional<int32_t> Parse(std::string_view text, bool ignoreCase) const;

private:
    std::vector<Member> mMembers;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf<E>().Find(static_cast<int32_t>(value)) != nullptr;
}

/// Reads a member's name or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumTableOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}
