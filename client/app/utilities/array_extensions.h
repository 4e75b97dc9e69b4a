#pragma once

#include <cstddef>
#include <utility>

namespace tandor {

/// Operations on indexable lists.
class ArrayExtensions {
public:
    template <class List>
    static void Swap(List& list, std::size_t left, std::size_t right) {
        std::swap(list.at(left), list.at(right));
    }
};

}  // namespace tandor
