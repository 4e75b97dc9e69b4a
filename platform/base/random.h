#pragma once

#include <cstdint>
#include <iterator>

namespace tandor {

/// The client's general random generator. Races have their own, and secrets come from SecureRandomBytes.
class Random {
public:
    /// Uniform from `min` up to but not including `end`; `min` when that range is empty.
    static int Range(int min, int end);
    /// Uniform between the bounds.
    static float Range(float min, float max);
    /// Uniform between 0 and 1.
    static float Value() { return Range(0.0f, 1.0f); }

    /// One element of a list, which must not be empty.
    template <class List>
    static auto& Pick(List& list) {
        return *(std::begin(list) + PickIndex(std::size(list)));
    }

    /// Makes the sequence repeatable. Without this it differs in every run.
    static void Seed(std::uint64_t seed);

private:
    static int PickIndex(std::size_t count);
};

}  // namespace tandor
