/*
 * Supplies a small rule set, the assets that it needs and a repeatable input script. ToySetup
 * registers the prototypes under the names by which ToyRules creates its entities. A record in the
 * input makes a racer; after that each tick's input and commands steer it, lay traps and raise
 * events. RunToy ties these together by feeding ToyTick to a frame. The script depends on nothing
 * but the tick number, so two frames at the same tick get the same input.
 */
#pragma once

#include <memory>

#include "platform/sim/frame/entity_prototype.h"
#include "simulation/model/events.h"
#include "simulation/model/sim_frame.h"

// A race with just enough rules to exercise the frame and the session.

namespace tandor::sim::test {

constexpr PlayerSlot FIRST = PlayerSlot::FromIndex(0);
constexpr PlayerSlot SECOND = PlayerSlot::FromIndex(1);

/// Racers drive at random speeds and steer. Any card lays a trap that lasts a second; the core boost wins the race.
class ToyRules : public EntitySystem<Bot, QTransform>, public ISignalOnPlayerDataSet {
    // LayTrap reads this singleton, so it has to be set up before the first card.
    void OnInit(SimFrame& frame) override { frame.GetOrAddSingleton<GameplayEffectData>().Initialize(frame); }

    void OnPlayerDataSet(SimFrame& frame, PlayerSlot player) override {
        const EntityHandle racer = frame.Create({"toy/", "racer"});
        Bot& bot = frame.Get<Bot>(racer);
        bot.PlayerId = player;
        bot.Initialize(frame, *frame.GetPlayerData(player), racer, frame.Constants());
        bot.GetTransform(frame).Initialize(frame, racer, 0, 0, 1, frame.Constants());
    }

    void UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot, QTransform& place) override {
        const Input& input = frame.GetPlayerInput(bot.PlayerId.Index());
        if (input.Left.WasPressed()) bot.ChangeLane(frame, -1);
        if (input.Right.WasPressed()) bot.ChangeLane(frame, 1);
        if (input.Brake.IsDown()) frame.Raise<EventBotCollision>(frame.Number());
        // Each racer draws from the frame's generator in its update, so the order of updates
        // decides who gets which number.
        place.AddPosition(frame.Rng().Next());

        if (const auto* play = frame.GetPlayerCommand<PlayCardCommand>(bot.PlayerId))
            LayTrap(frame, bot, play->UniqueCardId);
        if (frame.GetPlayerCommand<ActivateCoreBoosterCommand>(bot.PlayerId))
            frame.Raise<EventRaceEnded>(false, bot.PlayerId);
        // This sweep runs in the update of each racer, so traps go only while there is a racer.
        for (auto [entity, trap] : frame.Each<Trap>()) {
            // A trap laid in tick 10 ends in tick 10 + TICKS_PER_SECOND itself, not in the one
            // after.
            if (frame.Number() < trap.EndFrame) continue;
            // The list is freed first, while the trap that holds its handle still exists.
            frame.Free(trap.Lanes);
            frame.Destroy(entity);
        }
    }

    static void LayTrap(SimFrame& frame, const Bot& bot, int cardId) {
        const EntityHandle entity = frame.Create({"toy/", "trap"});
        Trap& trap = frame.Get<Trap>(entity);
        trap.EndFrame = frame.Number() + TICKS_PER_SECOND;
        trap.CardInfo = CardFactory::GenerateCardInfo(frame, bot.PlayerId, cardId, false);
        frame.Add(entity, GameplayEffect{.CardEffectId = "thorns"}).Behavior.BurnHandler().tickFrame = frame.Number();

        const auto stacks = frame.Resolve(frame.Singleton<GameplayEffectData>().botToEffectStackDict);
        auto& ends = stacks.GetOrAdd(bot.PlayerId.Index()).effectStacksEndFrame;
        // Allocated with the player's first card and reused for later ones, whose Stun entry
        // replaces the earlier end.
        if (!ends.IsValid()) frame.Allocate(ends);
        frame.Resolve(ends).Set(EEffectTypeBehavior::Stun, trap.EndFrame);

        frame.Raise<EventCardPlayed>(bot.PlayerId, Deck{}, trap.CardInfo);
        frame.Raise<EventCardStolen>(bot.PlayerId);
    }
};

// The systems are added in the order of the template arguments.
template <class... Systems>
RaceSetup ToySetup(int seed = 7) {
    RaceSetup setup;
    AssetDatabase& assets = setup.Assets;
    RuntimeConfig& config = setup.Config;

    EntityPrototype racer;
    // The highest lane is 2, in line with the 3 lanes of the track below.
    assets.Add("toy/racer", racer.Add<Bot>().Add(QTransform{.PreviousLane = {.MaxValue = 2}}));
    EntityPrototype trap;
    assets.Add("toy/trap", trap.Add(Trap{.Lanes = trap.List<std::uint8_t>({0, 1})}));

    config.Seed = seed;
    // Added before the track details, which refer to the map by its id.
    config.Map = assets.Add("map", Map{});
    config.CardDatabaseHandle = assets.Add("cards", CardDatabase{});
    config.DeckDatabaseHandle = assets.Add("decks", DeckDatabase{});
    config.GameConstantsDatabaseHandle =
        assets.Add("constants", GameConstantsDatabase{.NUM_LAPS = 3, .ARENA_SIZE = 1000});
    config.GameplayInputDatabaseHandle = assets.Add("inputs", GameplayInputDatabase{});
    config.InitialEffectsDatabaseHandle = assets.Add("effects", InitialEffectsDatabase{});
    config.SlipstreamDatabaseHandle = assets.Add("slipstream", SlipstreamDatabase{});
    config.SpeedModifierDatabaseHandle = assets.Add("pads", SpeedModifierDatabase{});
    config.TrackDetailDatabaseHandle =
        assets.Add("tracks", TrackDetailDatabase{.TrackDetails = {{.MapId = config.Map.Id, .Lanes = 3}}});
    (setup.Systems.push_back(std::make_unique<Systems>()), ...);
    return setup;
}

/// A busy script for two players, who join in tick 1.
inline TickInput ToyTick(int tick) {
    TickInput input;
    for (const PlayerSlot player : {FIRST, SECOND}) {
        // The second player is five beats ahead: cards fall in ticks 7 and 14 for the first, and
        // in ticks 2 and 9 for the second.
        const int beat = tick + 5 * player.Index();
        PlayerTick& slot = input[player.Index()];
        slot.present = true;
        // Left stays down for three ticks, right for one.
        slot.input = Input{.PlayerRef = player, .Left = beat % 23 < 3, .Right = beat % 17 == 0}.Pack();
        // Five is no multiple of 7, so the two never play a card in the same tick, and the tick
        // number is unique as a card id.
        if (beat % 7 == 0) slot.command = EncodeCommand(PlayCardCommand{.UniqueCardId = tick});
        if (tick == 1) slot.record = RuntimePlayer{.playfabId = "toy", .durability = 100}.ToByteArray();
    }
    return input;
}

// Goes on from the frame's own number: a frame at 10 that runs 5 ticks gets the input of ticks 11
// to 15.
inline void RunToy(Frame& frame, int ticks) {
    while (ticks-- > 0) frame.Step(ToyTick(frame.Number() + 1));
}

}  // namespace tandor::sim::test
