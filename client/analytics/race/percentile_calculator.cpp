/*
 * Keeps one counter for each value from 0 to the maximum, and answers a percentile by adding
 * counters up from 0 until enough samples are covered.
 */
#include "client/analytics/race/percentile_calculator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/log.h"

namespace tandor {

void PercentileCalculator::Reset() {
    std::ranges::fill(_frequency, 0);
    _totalNumbers = 0;
}

void PercentileCalculator::Add(int value) {
    if (value > _maxNumber) {
        Log::Warning(
            "[PercentileCalculator] The number {0} exceeds the maximum allowed value of {1}. It has been set to {2}.",
            value, _maxNumber, _maxNumber);
    }
    // Clamping keeps the index inside the vector; a negative value becomes 0 without a warning.
    ++_frequency[std::clamp(value, 0, _maxNumber)];
    ++_totalNumbers;
}

int PercentileCalculator::GetPercentile(int percentile) const {
    if (percentile < 0 || percentile > 100) throw std::out_of_range("Percentile must be between 0 and 100.");
    if (_totalNumbers == 0) {
        Log::Error("No numbers have been added.");
        return -1;
    }

    // With samples 20, 30, 30, 40 and 50, percentile 50 gives 2.5, rounded up to 3. The running
    // count is 1 at 20 and 3 at 30, so the answer is 30.
    const auto threshold =
        static_cast<int>(std::ceil(static_cast<float>(percentile) / 100 * static_cast<float>(_totalNumbers)));
    int seen = 0;
    for (int value = 0; value < _maxNumber; ++value) {
        seen += _frequency[value];
        if (seen >= threshold) return value;
    }
    return _maxNumber;
}

}  // namespace tandor
