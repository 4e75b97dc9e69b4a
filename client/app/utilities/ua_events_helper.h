#pragma once

#include <string>

#include "platform/kits/attribution/attribution.h"

namespace tandor {

/// The client's events for the user-acquisition kit.
class UAEventsHelper {
public:
    static void Event(const std::string& name);
    static void SendPurchaseRevenue(std::string currency, std::string productSKU, std::string productName,
                                    double productPrice, std::string productCategory, int productQuantity,
                                    double amount);

    /// The client asks for no tracking consent, so this shows nothing.
    static void ShowATT() {}

    /// Sends the event once per install.
    static void SendIfWasNotSend(const std::string& name, const Attribution::Arguments& args = {});
    static void MatchDone(const std::string& arena);
};

}  // namespace tandor
