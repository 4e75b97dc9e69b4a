/*
 * Builds the asset store and the set-up record for races, and keeps the two in step. The
 * constructor adds each database and stores its handle in the record; the filling steps then
 * change those databases in place through the handles. Data derived from a database, in the
 * record, the prototypes or the tracks, is refreshed right after it, so databases should be
 * changed through these steps.
 */
#include "client/content/balancing/race_assets.h"

#include "client/content/balancing/json_reader.h"
#include "client/content/balancing/shipped_inputs.h"
#include "client/content/balancing/shipped_tracks.h"
#include "platform/sim/values/sim_error.h"
#include "simulation/rules/race_prototypes.h"

namespace tandor {

using namespace sim;

// Gives the stored asset itself, so a change keeps its handle valid. A handle without an asset is
// a SimError, not a JsonError, since no balancing file caused it.
template <class Asset>
Asset& RaceAssets::Edit(AssetHandle<Asset> handle) {
    if (Asset* asset = Assets.Find(handle)) return *asset;
    throw SimError("The set-up record names a database that does not exist");
}

RaceAssets::RaceAssets() {
    Config.CardDatabaseHandle = Assets.Add("Databases/Cards", CardDatabase{});
    Config.DeckDatabaseHandle = Assets.Add("Databases/Decks", DeckDatabase{});
    Config.InitialEffectsDatabaseHandle = Assets.Add("Databases/InitialEffects", InitialEffectsDatabase{});
    Config.GameConstantsDatabaseHandle = Assets.Add("Databases/Constants", GameConstantsDatabase{});
    Config.SlipstreamDatabaseHandle = Assets.Add("Databases/Slipstream", SlipstreamDatabase{});
    Config.GameplayInputDatabaseHandle = Assets.Add("Databases/GameplayInputs", ShippedGameplayInputs());
    Config.SpeedModifierDatabaseHandle = Assets.Add("Databases/BoostPads", ShippedBoostPads());
    Config.TrackDetailDatabaseHandle = Assets.Add("Databases/Tracks", ShippedTrackDetails());
    for (const ShippedTrack& track : SHIPPED_TRACKS) Assets.Add(track.id, MakeRaceMap(std::string(track.scene)));
    // Needs at least one shipped track, as front() has no valid result on an empty list.
    Config.Map = SHIPPED_TRACKS.front().Map();
}

RaceAssets RaceAssets::FromTexts(const BalancingTexts& texts) {
    // Filled as a local object, so if a text fails to parse or to fit its format, the caller gets
    // the exception and no half-filled assets.
    RaceAssets race;
    race.CreateDeckDatabase(Json::Parse(texts.decks));
    race.CreateCardDatabase(Json::Parse(texts.cards), Json::Parse(texts.cardEffects));
    race.UpdateConstants(Json::Parse(texts.constants));
    race.CreateInitialEffectsDatabase(Json::Parse(texts.initialEffects));
    race.CreateSlipstreamDatabase(Json::Parse(texts.slipstream));
    return race;
}

void RaceAssets::CreateCardDatabase(const Json& cards, const Json& effects) {
    // The list is read in full before it is assigned. If reading throws, the earlier cards stay
    // and the two steps below do not run, so the derived data still matches them.
    Edit(Config.CardDatabaseHandle).CardDatas = JsonReader::GetAllCards(cards, effects);
    CreateCardsKeyData(Cards());
    AddRacePrototypes(Assets, Cards());
}

void RaceAssets::CreateCardsKeyData(const CardDatabase& cards) {
    RuntimeConfig::OverrideCardsDataFromServer(cards, Config.CardsKeyData);
}

void RaceAssets::CreateDeckDatabase(const Json& decks) {
    Edit(Config.DeckDatabaseHandle).DeckDatas = JsonReader::GetDecks(decks);
    // The record has a deck database of its own beside the handle; without this line it would
    // still hold the earlier decks.
    Config.DeckDatabase = Decks();
}

void RaceAssets::CreateInitialEffectsDatabase(const Json& effects) {
    InitialEffectsDatabase& database = Edit(Config.InitialEffectsDatabaseHandle);
    database.initialEffects = JsonReader::GetInitialEffects(effects);
    Config.InitialEffectsDatabase = database;
}

void RaceAssets::CreateSlipstreamDatabase(const Json& slipstream) {
    // Written field by field into the stored database, so an error midway leaves the fields before
    // it changed.
    JsonReader::UpdateSlipStreamDatabase(slipstream, Edit(Config.SlipstreamDatabaseHandle));
}

void RaceAssets::UpdateConstants(const Json& constants) {
    JsonReader::UpdateConstants(constants, Edit(Config.GameConstantsDatabaseHandle));
    // Runs only if all constants were read; after an error the tracks keep their earlier switches.
    SetTracksDatabases();
}

void RaceAssets::SetTracksDatabases() {
    const GameConstantsDatabase& constants = Constants();
    for (TrackDetailDatabase::TrackData& track : Edit(Config.TrackDetailDatabaseHandle).TrackDetails) {
        // Tracks of other types keep the switches they were shipped with, whatever the constants
        // say.
        if (track.Type != ETrackType::Race) continue;
        track.ObstaclesEnabled = constants.OBSTACLES_ENABLED;
        track.SlipstreamsEnabled = constants.SLIPSTREAM_ENABLED;
        track.CoreBoostEnabled = constants.CORE_BOOST_ENABLED;
        track.CollisionEnabled = constants.COLLISION_ENABLED;
    }
}

// Like the two getters below, looks the database up by its handle on each call, so it follows the
// record if a handle there is replaced.
const CardDatabase& RaceAssets::Cards() const {
    return Assets.Get(Config.CardDatabaseHandle, "card database");
}

const DeckDatabase& RaceAssets::Decks() const {
    return Assets.Get(Config.DeckDatabaseHandle, "deck database");
}

const GameConstantsDatabase& RaceAssets::Constants() const {
    return Assets.Get(Config.GameConstantsDatabaseHandle, "game constants");
}

}  // namespace tandor
