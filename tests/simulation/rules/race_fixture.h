#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_frame.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"

namespace tandor::sim::test {

using Type = EEffectTypeBehavior;
using Application = EEffectApplicationType;

constexpr PlayerSlot ME = PlayerSlot::FromIndex(0);
constexpr PlayerSlot RIVAL = PlayerSlot::FromIndex(1);

inline CardEffectData Effect(Type type, Fixed value, ETarget target = ETarget::ENEMY, int ticks = 0,
                             Application application = Application::Instant) {
    return {.Id = std::string(EnumName(type)),
            .EffectType = type,
            .ApplicationType = application,
            .Value = value,
            .TargetType = target,
            .DurationInFrames = ticks};
}

/// A race on round numbers: 100 health, and a speed of 0.5 from the first tick. A test changes the content, starts the
/// race, and then sets the scene by hand.
class RaceFixture : public testing::Test {
protected:
    static constexpr int FILLER_CARD = 0;
    static constexpr int RESPAWN_TICKS = 60;

    RaceFixture();

    /// Returns the card's id.
    int AddCard(std::vector<CardEffectData> effects, EBehaviourType behaviour = EBehaviourType::Self,
                CardData details = {});

    /// Makes the first frame, which nobody has joined yet.
    void Create();
    void Join(PlayerSlot player);
    /// Makes the first frame and lets me and my rival join, up to the intro.
    void CreateWithBoth();

    /// Goes on to the match, with me on lane 0 at 100 and my rival on lane 2 at 200, both at full speed.
    void Start();
    void Step(int ticks = 1);
    void Send(PlayerSlot player, const SimCommand& command);
    void Press(PlayerSlot player, Input buttons);
    /// Sends the buttons, down or up as given, in each of the ticks. The tick after has no input.
    void Hold(PlayerSlot player, Input buttons, int ticks);

    /// Puts the card into the first slot of the hand and plays it.
    void Play(PlayerSlot player, int cardId);
    void Place(PlayerSlot player, Fixed position, int lane);
    Bot& Racer(PlayerSlot player) { return GetBot(*frame, player); }
    Fixed Health(PlayerSlot player) { return Racer(player).HealthAttribute.currentHealth; }
    Fixed Position(PlayerSlot player) { return Racer(player).GetTransform(*frame).Position.CurrentValue; }
    int Lane(PlayerSlot player) { return Racer(player).GetTransform(*frame).Lane.CurrentValue.AsInt(); }
    EGameplayState State() const { return frame->Singleton<GameplayState>().state; }

    /// How often the event has been raised so far.
    template <class E>
    int Raised() const {
        return _raised[E::ID];
    }

    /// Whatever a test did, only the list that the loaded event hands out may be left without an owner.
    void TearDown() override;
    GameConstantsDatabase constants;
    CardDatabase cards;
    InitialEffectsDatabase initialEffects;
    TrackDetailDatabase::TrackData track{.Lanes = 3, .CoreBoostEnabled = true, .CollisionEnabled = true};
    /// Without it the map has no track record, and the race runs on what its map says.
    bool hasTrackRecord = true;
    std::vector<SpeedModifierPad> pads;
    std::array<RuntimePlayer, MAX_PLAYERS> players;
    bool allowDebugCommands = false;
    std::optional<SimFrame> frame;

private:
    TickInput _next;
    std::array<int, EVENT_TYPE_COUNT> _raised{};
};

}  // namespace tandor::sim::test
