/*
 * Forwards the client's events and purchases to the attribution kit, and uses the preferences to
 * remember which one-time events have gone out.
 */
#include "client/app/utilities/ua_events_helper.h"

#include "platform/engine/storage/preferences.h"

namespace tandor {

void UAEventsHelper::Event(const std::string& name) {
    Attribution::Event(name);
}

void UAEventsHelper::SendPurchaseRevenue(std::string currency, std::string productSKU, std::string productName,
                                         double productPrice, std::string productCategory, int productQuantity,
                                         double amount) {
    Attribution::Revenue({.currency = std::move(currency),
                          .amount = amount,
                          .productSku = std::move(productSKU),
                          .productName = std::move(productName),
                          .productCategory = std::move(productCategory),
                          .productQuantity = productQuantity,
                          .productPrice = productPrice});
}

void UAEventsHelper::SendIfWasNotSend(const std::string& name, const Attribution::Arguments& args) {
    // The event's name is itself the preferences key, so a renamed event is sent again, and a name
    // must not match another stored setting.
    if (Preferences::GetInt(name) > 0) return;

    // The mark follows the call, so an exception from the kit leaves the event unmarked for a
    // later try.
    Attribution::Event(name, args);
    Preferences::SetInt(name, 1);
    Preferences::Save();
}

void UAEventsHelper::MatchDone(const std::string& arena) {
    // The arena is not part of the key, so only the first match counts, whichever arena it was in.
    SendIfWasNotSend("match-done", {{"arenaId", arena}});
}

}  // namespace tandor
