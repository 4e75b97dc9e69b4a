#pragma once

#include "client/screens/events/event_bus.h"
#include "platform/base/ref.h"

namespace tandor {

struct ScreenOpeningEvent;
namespace sim {
struct EventRaceEnded;
}

/// Offers the shop once per install, in the lobby, after a race has been finished in this run.
class ShopOffersController : public Tracked {
public:
    static constexpr const char* FIRST_TIME_OFFER_SHOWN_KEY = "FirstTimeOfferShown";

    ShopOffersController();

    /// Called each time the lobby shows.
    void TryShow() const;
    void Dispose();

private:
    void OnRaceEnded(const sim::EventRaceEnded& event);
    void OnScreenOpening(const ScreenOpeningEvent& event) const;

    bool _wasAnyRaceCompleted = false;
    CompositeDisposable _subscriptions;
};

}  // namespace tandor
