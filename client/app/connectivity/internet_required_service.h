#pragma once

namespace tandor {

/// A scene component that may start only once the internet is known to be reachable.
class IInternetRequiredService {
public:
    virtual ~IInternetRequiredService() = default;
    virtual void OnInternetStatusUpdate(bool available) = 0;
};

}  // namespace tandor
