#pragma once

#include <string>
#include <vector>

#include "platform/sim/sim_bit_stream.h"
#include "simulation/model/databases/card_database.h"
#include "simulation/model/databases/deck_database.h"
#include "simulation/model/databases/effect_databases.h"
#include "simulation/model/databases/game_constants_database.h"
#include "simulation/model/databases/track_databases.h"

namespace tandor::sim {

struct Map;
struct SimulationConfig;

/// The balancing numbers of one effect of a card.
struct EffectKeyData {
    Fixed Value;
    std::int32_t DurationInFrames = 0;

    bool operator==(const EffectKeyData&) const = default;
};

/// The balancing numbers of one card.
struct CardKeyData {
    std::uint8_t PulseCost = 0;
    std::vector<EffectKeyData> EffectsData;

    bool operator==(const CardKeyData&) const = default;
};

/// What a race is set up with. The client that creates the race sends it, so that all peers use its card numbers.
struct RuntimeConfig {
    std::int32_t Seed = 0;
    AssetHandle<sim::Map> Map;

    /// None stands for the default limits.
    AssetHandle<sim::SimulationConfig> SimulationConfig;
    AssetHandle<sim::DeckDatabase> DeckDatabaseHandle;
    AssetHandle<CardDatabase> CardDatabaseHandle;
    AssetHandle<sim::InitialEffectsDatabase> InitialEffectsDatabaseHandle;
    AssetHandle<GameConstantsDatabase> GameConstantsDatabaseHandle;
    AssetHandle<GameplayInputDatabase> GameplayInputDatabaseHandle;
    AssetHandle<SpeedModifierDatabase> SpeedModifierDatabaseHandle;
    AssetHandle<TrackDetailDatabase> TrackDetailDatabaseHandle;
    AssetHandle<SlipstreamDatabase> SlipstreamDatabaseHandle;
    sim::InitialEffectsDatabase InitialEffectsDatabase;

    /// For the client's own use; it does not travel.
    sim::DeckDatabase DeckDatabase;

    /// One for each card of the card database, in its order.
    std::vector<CardKeyData> CardsKeyData;

    void Serialize(SimBitStream& stream);
    Bytes ToByteArray() const { return Encode(*this); }

    /// Throws `CorruptData`.
    static RuntimeConfig FromByteArray(ByteSpan bytes) { return Decode<RuntimeConfig>(bytes); }

    /// Writes the keys into the cards by position. Throws `SimError`, changing nothing, when the shapes differ.
    static void OverrideCardsData(CardDatabase& database, const std::vector<CardKeyData>& keys);

    /// The reverse copy, which gives the keys the shape of the database.
    static void OverrideCardsDataFromServer(const CardDatabase& database, std::vector<CardKeyData>& keys);

    std::string Dump() const;

private:
    void SerializeInitialEffects(SimBitStream& stream);
    void SerializeCardKeys(SimBitStream& stream);
};

}  // namespace tandor::sim
