// The name of a type as its source spells it.
#pragma once

#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
