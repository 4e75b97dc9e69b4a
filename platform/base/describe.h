#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

// Records list their fields with BOOST_DESCRIBE_STRUCT and enums their values with BOOST_DESCRIBE_ENUM.

namespace tandor {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// Every value of an enum with its name, in the order of its description.
template <DescribedEnum E>
const std::vector<Enumerator<E>>& Enumerators() {
    static const auto all = []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<Enumerator<E>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<E>{});
    return all;
}

/// Empty for a value that the enum does not name.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : Enumerators<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : Enumerators<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace tandor
