#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

/// Lists a type's fields for the generic walks: writing, reading, hashing, dumping and building from a prototype.
///
/// The walks are templates in other headers, so code that only reads a record compiles none of them.
#define SIM_FIELDS(...)                                           \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    template <class Visitor>                                      \
    constexpr auto WithFields(Visitor&& visit) {                  \
        return visit(__VA_ARGS__);                                \
    }                                                             \
    template <class Visitor>                                      \
    constexpr auto WithFields(Visitor&& visit) const {            \
        return visit(__VA_ARGS__);                                \
    }

/// Makes a struct fit for a frame, given its size in bytes, its hash seed (a prime) and its fields in storage order.
#define SIM_RECORD(size, seed, ...)                  \
    static constexpr int SIZE = size;                \
    static constexpr std::uint32_t HASH_SEED = seed; \
    void CheckSize() const {                         \
        static_assert(sizeof(*this) == SIZE);        \
    }                                                \
    SIM_FIELDS(__VA_ARGS__)

namespace tandor::sim {

template <class... Types>
struct TypeList {};

/// The place of a type in a list that holds it.
template <class T, class... Types>
constexpr int IndexOf(TypeList<Types...>) {
    int index = 0;
    (void)((!std::is_same_v<T, Types> && ++index > 0) && ...);
    return index;
}

/// What makes a record a component: it declares one of these as `COMPONENT`.
struct ComponentId {
    /// The place in the game's list of components.
    int index;
    bool singleton = false;
};

}  // namespace tandor::sim
