#pragma once

#include <string>

namespace tandor {

/// What can be observed of the relay connection that a race runs over.
class IRelayLink {
public:
    virtual ~IRelayLink() = default;

    virtual bool IsConnected() const = 0;
    /// The latest measurement, in milliseconds.
    virtual int RoundTripTime() const = 0;
    virtual std::string CloudRegion() const = 0;
};

}  // namespace tandor
