#pragma once

#include "platform/base/log.h"
#include "platform/kits/attribution/attribution.h"

namespace tandor {

/// Logs each deep link that the attribution kit resolves.
class SingularSDKDeeplinksProcessor : public Tracked, public IAttributionLinkHandler {
public:
    void Start() { Attribution::SetLinkHandler(this); }

    void OnLinkResolved(const AttributionLink& link) override {
        Log::Error("{0} {1} {2}", link.deeplink, link.passthrough, link.isDeferred);
    }
};

}  // namespace tandor
