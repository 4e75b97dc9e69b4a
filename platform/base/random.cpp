#include "platform/base/random.h"

#include <random>
#include <stdexcept>

namespace tandor {
namespace {

// Each thread has its own, so that servers can draw without a lock. A seed outlasts a restart of the client.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int min, int end) {
    return min < end ? std::uniform_int_distribution(min, end - 1)(Generator()) : min;
}

float Random::Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(Generator());
}

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::PickIndex(std::size_t count) {
    if (count == 0) throw std::out_of_range("Cannot pick from an empty list");
    return Range(0, static_cast<int>(count));
}

}  // namespace tandor
