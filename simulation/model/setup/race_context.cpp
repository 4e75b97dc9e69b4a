/*
 * Builds the data that the frames of a race share. The configured card numbers go into the assets
 * first, then the limits and the database references are taken from those stored assets, and the
 * effects are checked last.
 */
#include "simulation/model/setup/race_context.h"

namespace tandor::sim {
namespace {

// A missing card database is passed over here; the constructor's own lookup for `cards` reports
// it.
AssetDatabase WithCardsOverridden(AssetDatabase assets, const RuntimeConfig& config) {
    if (CardDatabase* cards = assets.Find(config.CardDatabaseHandle))
        RuntimeConfig::OverrideCardsData(*cards, config.CardsKeyData);
    return assets;
}

SimulationConfig LimitsOf(const AssetDatabase& assets, const RuntimeConfig& config) {
    return config.SimulationConfig.IsValid() ? assets.Get(config.SimulationConfig, "simulation configuration")
                                             : SimulationConfig();
}

void Validate(const std::vector<CardEffectData>& effects) {
    for (const CardEffectData& effect : effects) effect.Validate();
}

}  // namespace

// Members are initialized in the order of their declaration: `config` must exist before `assets`
// reads it, and `assets` before the references bind into it.
RaceContext::RaceContext(RaceSetup setup)
    : config(std::move(setup.Config)),
      assets(WithCardsOverridden(std::move(setup.Assets), config)),
      pipeline(std::move(setup.Systems)),
      allowDebugCommands(setup.AllowDebugCommands),
      limits(LimitsOf(assets, config)),
      cards(assets.Get(config.CardDatabaseHandle, "cards")),
      decks(assets.Get(config.DeckDatabaseHandle, "decks")),
      constants(assets.Get(config.GameConstantsDatabaseHandle, "game constants")),
      gameplayInputs(assets.Get(config.GameplayInputDatabaseHandle, "gameplay inputs")),
      initialEffects(assets.Get(config.InitialEffectsDatabaseHandle, "initial effects")),
      slipstream(assets.Get(config.SlipstreamDatabaseHandle, "slipstream")),
      speedModifiers(assets.Get(config.SpeedModifierDatabaseHandle, "speed modifiers")),
      tracks(assets.Get(config.TrackDetailDatabaseHandle, "track details")) {
    // Checked after the override, so the values and durations from the set-up record are covered
    // too.
    for (const CardData& card : cards.CardDatas) Validate(card.CardEffects);
    Validate(gameplayInputs.InputDatas);
    Validate(initialEffects.initialEffects);
}

}  // namespace tandor::sim
