#pragma once

#include <vector>

namespace tandor {

/// Answers percentile queries over whole numbers from a histogram, so its memory does not grow with the samples.
class PercentileCalculator {
public:
    explicit PercentileCalculator(int maxNumber) : _frequency(maxNumber + 1), _maxNumber(maxNumber) {}

    void Reset();

    /// A value beyond 0 or the maximum counts as that end.
    void Add(int value);

    /// -1 without samples. Throws `std::out_of_range` for a percentile outside 0 to 100.
    int GetPercentile(int percentile) const;

private:
    std::vector<int> _frequency;
    int _totalNumbers = 0;
    int _maxNumber;
};

}  // namespace tandor
