/*
 * Reads the balancing files of one folder into memory as plain text, without parsing them, and
 * gives up at the first that cannot be read.
 */
#include "client/content/balancing/balancing_texts.h"

#include <stdexcept>

#include "platform/base/files.h"

namespace tandor {

BalancingTexts BalancingTexts::FromFolder(const std::string& folder) {
    const auto read = [&](const std::string& name) {
        const std::string path = folder + "/" + name + ".txt";
        // A file that is read but empty is accepted; only an optional without a value leads to the
        // exception.
        if (std::optional<std::string> text = ReadFile(path)) return std::move(*text);
        throw std::runtime_error("The balancing file " + path + " is missing");
    };
    // The initialisers run in the order written, so if several files are missing, the exception
    // names the first in this list.
    return {
        .cards = read("cards"),
        .cardEffects = read("card_effects"),
        .decks = read("decks"),
        .initialEffects = read("initial_effects"),
        .constants = read("constants"),
        .slipstream = read("slipstream"),
        .cardPriorities = read("ai_card_priority"),
        .drivonsAttributes = read("drivons_attributes"),
    };
}

}  // namespace tandor
