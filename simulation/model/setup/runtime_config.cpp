/*
 * Carries a race's set-up through a bit stream and copies balancing numbers between the card
 * database and a list of keys. One path serves both reading and writing, so the order of the calls
 * is the format that peers must agree on. A key names no card: it belongs to the card at the same
 * position, which is why shapes are compared before numbers are written.
 */
#include "simulation/model/setup/runtime_config.h"

#include <algorithm>

#include "platform/base/log.h"

namespace tandor::sim {
namespace {

// The fewest bits that each kind of entry can take: its numbers, and one bit for each flag or null text.
constexpr std::size_t LEAST_EFFECT_BITS = 7 * 32 + 2 * 64 + 5;
// A byte for the cost and a byte for the effect count: a card without effects takes just these 16
// bits.
constexpr std::size_t LEAST_CARD_KEY_BITS = 8 + 8;
constexpr std::size_t EFFECT_KEY_BITS = 64 + 32;

// Compares only the number of effects; which card a key belongs to is settled by position alone.
bool HasShapeOf(const CardData& card, const CardKeyData& key) {
    return card.CardEffects.size() == key.EffectsData.size();
}

}  // namespace

void RuntimeConfig::Serialize(SimBitStream& stream) {
    stream.SerializeAll(Seed, Map, SimulationConfig);
    SerializeInitialEffects(stream);
    SerializeCardKeys(stream);
    stream.SerializeAll(DeckDatabaseHandle, CardDatabaseHandle, InitialEffectsDatabaseHandle,
                        GameConstantsDatabaseHandle, GameplayInputDatabaseHandle, SpeedModifierDatabaseHandle,
                        TrackDetailDatabaseHandle, SlipstreamDatabaseHandle);
}

void RuntimeConfig::SerializeInitialEffects(SimBitStream& stream) {
    auto& effects = InitialEffectsDatabase.initialEffects;
    // Emptied first, so that an entry being read starts from its defaults and keeps nothing of an
    // earlier one.
    if (stream.IsReading()) effects.clear();
    stream.SerializeCount<std::int32_t>(effects, LEAST_EFFECT_BITS);
    Log::Warning("{0} => InitialEffectsDatabase.initialEffects.Length={1} | InitialEffectsCount={1}",
                 stream.IsReading() ? "Reading" : "Writing", effects.size());

    for (CardEffectData& effect : effects) {
        stream.SerializeAll(effect.Id, effect.Description, effect.EffectType, effect.ApplicationType, effect.Value,
                            effect.TargetType, effect.DelayInFrames, effect.DurationInFrames,
                            effect.BaseDurationInSeconds, effect.VFXId, effect.SFXId, effect.VFXTargetType,
                            effect.VFXDelayInFrames, effect.ShouldRemoveVFX);
        // Runs in both directions, because the id has to fit a `QString64` on either side.
        if (!QString64::CanHold(effect.Id)) stream.Fail("an effect id is too long");
    }
}

void RuntimeConfig::SerializeCardKeys(SimBitStream& stream) {
    stream.SerializeCount<std::int32_t>(CardsKeyData, LEAST_CARD_KEY_BITS);
    for (CardKeyData& key : CardsKeyData) {
        stream.Serialize(key.PulseCost);
        // The count travels as one byte, which allows at most 255 effects for a card.
        stream.SerializeCount<std::uint8_t>(key.EffectsData, EFFECT_KEY_BITS);
        for (EffectKeyData& effect : key.EffectsData) stream.SerializeAll(effect.Value, effect.DurationInFrames);
    }
}

void RuntimeConfig::OverrideCardsData(CardDatabase& database, const std::vector<CardKeyData>& keys) {
    auto& cards = database.CardDatas;
    // With four iterators `std::equal` compares the lengths too, so ten cards against nine keys
    // fail. The whole check comes before the first write, and it is what lets the loops below
    // index `keys` and `EffectsData` without tests of their own.
    if (!std::equal(cards.begin(), cards.end(), keys.begin(), keys.end(), HasShapeOf)) {
        throw SimError("The race was set up with a different set of cards");
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].PulseCost = keys[i].PulseCost;
        for (std::size_t j = 0; j < cards[i].CardEffects.size(); ++j) {
            cards[i].CardEffects[j].Value = keys[i].EffectsData[j].Value;
            cards[i].CardEffects[j].DurationInFrames = keys[i].EffectsData[j].DurationInFrames;
        }
    }
}

void RuntimeConfig::OverrideCardsDataFromServer(const CardDatabase& database, std::vector<CardKeyData>& keys) {
    // Old keys would shift the new ones away from their cards' positions.
    keys.clear();
    for (const CardData& card : database.CardDatas) {
        // This reference lasts only until the next `emplace_back`, which may move the keys, so
        // each pass takes a new one.
        CardKeyData& key = keys.emplace_back();
        key.PulseCost = card.PulseCost;
        for (const CardEffectData& effect : card.CardEffects)
            key.EffectsData.push_back({effect.Value, effect.DurationInFrames});
    }
}

// Covers the seed and two handles only; a difference in card numbers or initial effects does not
// show in this text.
std::string RuntimeConfig::Dump() const {
    return Format("\nSeed: {0}\nMap.Guid: {1}\nSimulationConfig.Guid: {2} \n", Seed, Map, SimulationConfig);
}

}  // namespace tandor::sim
