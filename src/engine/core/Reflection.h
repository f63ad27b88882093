#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

/// The names of types and enumeration members, read from the compiler so that no list has to repeat them.
namespace Brindlecove::Engine {

namespace Detail {

/// Cuts "Name" out of "... [with T = Outer::Name]"; empty for a value that is no member, printed as "(Enum)7".
constexpr std::string_view NameInSignature(std::string_view signature) {
    std::string_view name = signature.substr(signature.find("= ") + 2);
    name.remove_suffix(1);
    if (name.front() == '(')
        return {};
    return name.substr(name.rfind(':') + 1);
}

template <class T>
constexpr auto NameOfType() {
    return NameInSignature(__PRETTY_FUNCTION__);
}
template <auto Value>
constexpr auto NameOfValue() {
    return NameInSignature(__PRETTY_FUNCTION__);
}

template <class Enum, int... Values>
constexpr auto NamesOfValues(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{NameOfValue<static_cast<Enum>(Values)>()...};
}

}

/// A type's name without its namespaces.
template <class T>
inline constexpr std::string_view typeName = Detail::NameOfType<T>();

/// The same for a type that is known only at run time: `TypeNameOf(typeid(*this))`.
std::string TypeNameOf(const std::type_info& type);

/// The members of an `enum class` lie in [0, enumLimit). Specialise it for a longer one.
template <class Enum>
inline constexpr int enumLimit = 40;

/// Member names by value; empty where there is no member.
template <class Enum>
inline constexpr auto enumNames = Detail::NamesOfValues<Enum>(std::make_integer_sequence<int, enumLimit<Enum>>{});

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < enumNames<Enum>.size() ? enumNames<Enum>[index] : std::string_view{};
}

}
