#pragma once

#include <stdexcept>

namespace tandor::sim {

/// Content that a simulation cannot run with, or a frame asked for what it does not have.
class SimError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Bytes that are not the record they were said to be.
class CorruptData : public SimError {
public:
    using SimError::SimError;
};

}  // namespace tandor::sim
