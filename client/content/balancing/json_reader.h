#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/content/balancing/ai_card_priority.h"
#include "client/content/balancing/drivon_attributes.h"
#include "platform/base/json/value.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {

/// Reads the balancing files, and converts between their units and the simulation's. A file that does not fit its
/// format throws `JsonError`.
struct JsonReader {
    using EffectsByCard = std::map<std::string, std::vector<sim::CardEffectData>>;

    static std::vector<sim::CardData> GetAllCards(const Json& cards, const Json& effects);
    static EffectsByCard ProcessCardEffects(const Json& effects);
    /// Zero when the card has none, or an empty text.
    static std::uint8_t GetTrapCount(const Json& card);
    static std::vector<sim::DeckDatabase::DeckData> GetDecks(const Json& decks);
    static std::vector<sim::CardEffectData> GetInitialEffects(const Json& effects);

    /// These two write field by field: a missing key is logged and gives zero, and a format error leaves the fields
    /// before it written.
    static void UpdateConstants(const Json& constants, sim::GameConstantsDatabase& database);
    static void UpdateSlipStreamDatabase(const Json& slipstream, sim::SlipstreamDatabase& database);

    static AICardPriorityTable GetCardPriorities(const Json& priorities);
    static std::vector<int> DeserializePhaseValue(const std::vector<std::string>& pieces);
    static DrivonAttributes GetDrivonAttributes(const Json& attributes);

    /// Rounds up, in single precision.
    static int SecondsToFrames(float seconds);
    static float FramesToSeconds(float frames);
    static float FramesToSeconds(std::integral auto frames) { return FramesToSeconds(static_cast<float>(frames)); }

    /// The default racer's top speed is shown as 100.
    static int SpeedToKilometersPerHour(sim::Fixed speed, const DrivonAttributes& attributes);
};

}  // namespace tandor
