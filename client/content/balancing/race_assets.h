#pragma once

#include "client/content/balancing/balancing_texts.h"
#include "platform/base/json/value.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {

/// Everything that races are made from: the simulation's assets, and the set-up record that names them.
class RaceAssets {
public:
    /// Holds what comes with the client (maps, tracks, pads, inputs, templates), with the other databases still to be
    /// filled. The record names the first track.
    RaceAssets();

    /// The same with every database filled. Throws `JsonError`.
    static RaceAssets FromTexts(const BalancingTexts& texts);

    // The filling steps throw `JsonError`. A list is replaced only once all of it has been read.
    void CreateCardDatabase(const Json& cards, const Json& effects);
    void CreateDeckDatabase(const Json& decks);
    void CreateInitialEffectsDatabase(const Json& effects);
    void CreateSlipstreamDatabase(const Json& slipstream);

    /// Writes the constants, and then their four switches into the race tracks.
    void UpdateConstants(const Json& constants);

    const sim::CardDatabase& Cards() const;
    const sim::DeckDatabase& Decks() const;
    const sim::GameConstantsDatabase& Constants() const;

    sim::AssetDatabase Assets;
    sim::RuntimeConfig Config;

private:
    void CreateCardsKeyData(const sim::CardDatabase& cards);
    void SetTracksDatabases();

    template <class Asset>
    Asset& Edit(sim::AssetHandle<Asset> handle);
};

}  // namespace tandor
