/*
 * Plays races without people. In each tick ScriptedRace::Decide reads the frame and builds the
 * input for the next step: the player records in tick 0, the end of the intro, then steering and
 * commands from the driver during the match. A hostile plan swaps in forged commands and damages
 * whole player ticks. The driver and the race draw from the same dice, so a race repeats only
 * while the number and order of draws stay as they are. The shipped assets are loaded once and
 * shared by all races.
 */
#include "tests/simulation/races/scripted_race.h"

#include "platform/base/files.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/cards/play_card_system.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/powers/core_boost_system.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/system_setup.h"

namespace tandor::sim::test {
namespace {

/// On average a driver looks at the road five times a second, and at its hand twice.
constexpr int STEERING_TICKS = 12;
constexpr int CARD_TICKS = 30;
constexpr int FORGERY_TICKS = 20;

/// In track units.
constexpr int SIGHT = 25;
constexpr int SHOOTING_RANGE = 120;

// Serves both ways: below it healing cards are worth playing, above it the core booster may be
// used.
constexpr int HEALTH_TO_SPARE = 60;

// Positive when bot is ahead of rival, negative when it is behind.
Fixed Lead(const SimFrame& frame, const Bot& bot, const Bot& rival) {
    return bot.GetSafeTransform(frame).TotalPosition.CurrentValue -
           rival.GetSafeTransform(frame).TotalPosition.CurrentValue;
}

// Scores the stretch ahead as if the racer drove in the given lane. An active pip adds 1, a speed
// pad 2 and, for Tek, scrap 1; a trap or obstacle takes 4 and the rival's bumper 3. Two pips and a
// pad behind a trap come to 2 + 2 - 4 = 0, no better than an empty lane.
int LaneWorth(const SimFrame& frame, const Bot& bot, int lane) {
    // SIGHT / 2 is integer division and gives 12, so the box is centred 12 units ahead of the
    // racer.
    const Box ahead{{BoxOf(frame, bot).center.X + SIGHT / 2, lane}, {SIGHT / 2, 0}};
    int worth = 0;
    for (const PulsePipData& pip : frame.All<PulsePipData>())
        worth += pip.isActive && ahead.Overlaps({{pip.position, pip.lane}});
    for (const ActiveSpeedModifier& pad : frame.All<ActiveSpeedModifier>()) {
        // A pad counts once even with both ends in sight. Only the ends are tested, so a pad whose
        // middle alone lies ahead adds nothing.
        worth += 2 * (ahead.Overlaps({{pad.startPoint, pad.lane}}) || ahead.Overlaps({{pad.endPoint, pad.lane}}));
    }
    for (const TekScrapMetal& scrap : frame.All<TekScrapMetal>()) {
        worth += bot.FactionType == EFactionTypes::Tek && ahead.Overlaps({{scrap.Position, scrap.Lane}});
    }
    for (const Trap& trap : frame.All<Trap>()) worth -= 4 * TouchesAnyLane(frame, ahead, trap, {});
    for (const Obstacle& obstacle : frame.All<Obstacle>()) worth -= 4 * TouchesAnyLane(frame, ahead, obstacle, {});

    const Box bumper{{BoxOf(frame, bot).center.X + 2, lane}, {3, 0}};
    return worth - 3 * bumper.Overlaps(BoxOf(frame, *FindOpponent(frame, bot.PlayerId)));
}

// Judges by where the rival is. Deployed cards want the rival behind; collision and ray cards want
// it less than 25 units ahead, so a lead of -10 passes while -25 and 1 do not. Directional cards
// work either way within 120 units, but need the same lane.
bool IsWorthPlaying(const SimFrame& frame, const Bot& bot, const CardData& card) {
    const Bot& rival = *FindOpponent(frame, bot.PlayerId);
    const Fixed lead = Lead(frame, bot, rival);
    switch (card.BehaviourType) {
        case EBehaviourType::Deploy: return lead > 0;
        case EBehaviourType::Collision:
        case EBehaviourType::AoERay: return lead < 0 && lead > -SIGHT;
        case EBehaviourType::Directional:
            return Abs(lead) < SHOOTING_RANGE && BoxOf(frame, bot).center.Y == BoxOf(frame, rival).center.Y;
        default:
            return card.LogicCardType != ELogicCardTypes::Healing ||
                   bot.HealthAttribute.currentHealth < HEALTH_TO_SPARE;
    }
}

}  // namespace

const BalancingTexts& ShippedTexts() {
    // A function's static is initialised on the first call and just once, even when several
    // threads race to it.
    static const BalancingTexts texts = BalancingTexts::FromFolder(ExecutableFolder() + "/../data/balancing");
    return texts;
}

const RaceAssets& ShippedAssets() {
    static const RaceAssets assets = RaceAssets::FromTexts(ShippedTexts());
    return assets;
}

RaceSetup MakeSetup(const RaceAssets& assets, const ShippedTrack& track, int seed) {
    RaceSetup setup{assets.Config, assets.Assets, SystemSetup::CreateSystems()};
    // Map and seed go into the setup's own configuration, so the shared assets stay unchanged for
    // other races.
    setup.Config.Map = track.Map();
    setup.Config.Seed = seed;
    return setup;
}

RuntimePlayer MakePlayer(std::vector<std::int32_t> cardIds, EFactionTypes faction) {
    return {.selectedDeckCardIDs = std::move(cardIds),
            .acceleration = 0.0025_fx,
            .maxSpeed = 0.45_fx,
            .durability = 100,
            .FactionType = faction};
}

std::vector<std::int32_t> CardsOfDeck(std::string_view deckId) {
    std::vector<std::int32_t> ids;
    for (const std::string& id : ShippedAssets().Decks().GetDeckInfo(deckId).CardIds)
        ids.push_back(ShippedAssets().Cards().GetCardData(id)->IntId);
    return ids;
}

ScriptedRace::ScriptedRace(RacePlan plan, const RaceAssets& assets)
    : frame(MakeSetup(assets, plan.track, plan.seed)), _plan(std::move(plan)), _driver(_plan.seed, _plan.hostile) {}

// Uses up dice, so calling it without stepping the frame changes the rest of the race.
TickInput ScriptedRace::Decide() {
    const EGameplayState state = frame.Singleton<GameplayState>().state;
    TickInput input;
    for (int slot = 0; slot < RACER_COUNT; ++slot) {
        PlayerTick& tick = input[slot];
        tick.present = true;
        if (frame.Number() == 0) tick.record = _plan.players[slot].ToByteArray();

        std::optional<SimCommand> command;
        if (state == EGameplayState::IntroCinematics)
            command = EndedCurrentCinematicCommand{static_cast<std::uint8_t>(slot), true};
        if (state == EGameplayState::Match) {
            // Bots are looked up only in the match, since the result is used without a null check.
            const Bot& bot = *FindBot(frame, PlayerSlot::FromIndex(slot));
            tick.input = _driver.Steer(frame, bot).Pack();
            command = _driver.ChooseCommand(frame, bot);
        }
        // A forged command replaces the driver's own and may come in any state. In a fair race the
        // first condition fails and no dice are drawn.
        if (_plan.hostile && Draw(FORGERY_TICKS) == 0) command = ForgeCommand();
        if (command) tick.command = EncodeCommand(*command);
    }

    // The slot after the racers' belongs to nobody.
    if (_plan.hostile && frame.Number() > 0 && Draw(FORGERY_TICKS) == 0) Corrupt(input[Draw(RACER_COUNT + 1)]);
    return input;
}

Input ScriptedDriver::Steer(const SimFrame& frame, const Bot& bot) {
    Input input{.PlayerRef = bot.PlayerId};
    if (Draw(STEERING_TICKS) != 0) return input;
    if (_hostile && Draw(4) == 0) return {bot.PlayerId, Draw(8) == 0, Draw(2) == 0, Draw(2) == 0};

    const int lane = BoxOf(frame, bot).center.Y.AsInt();
    int best = lane;
    for (int other = 0; other < frame.Track()->Lanes; ++other) {
        // Only a strictly better lane wins, so a tie keeps the racer where it is. From lane 1 with
        // worths 2, 2 and 3, lane 0 is passed over and the racer steers right.
        if (LaneWorth(frame, bot, other) > LaneWorth(frame, bot, best)) best = other;
    }
    input.Left = best < lane;
    input.Right = best > lane;
    return input;
}

std::optional<SimCommand> ScriptedDriver::ChooseCommand(const SimFrame& frame, const Bot& bot) {
    // At most one command leaves here, tried in a fixed order: core booster, faction power, then a
    // card from the hand.
    if (Draw(CARD_TICKS) != 0 || !bot.CanMove()) return std::nullopt;
    if (bot.HealthAttribute.currentHealth > HEALTH_TO_SPARE && !IsPlayerUnderCooldown(frame, bot.PlayerId))
        return ActivateCoreBoosterCommand{};

    const CardData* power = frame.Cards().GetCardData(bot.FactionType, ELogicCardTypes::FactionPower);
    if (power && CanUseFactionPower(frame, bot.PlayerId)) return PlayFactionPowerCommand{power->IntId};

    // Waiting until most cards are affordable gives the dear ones their turn. With full pulses anything will do.
    const auto hand = frame.Resolve(FindDeck(frame, bot.PlayerId)->cardsInHand);
    if (hand.empty()) return std::nullopt;
    const CardInfo& pick = hand[Draw(hand.size())];
    if (IsEmptySlot(pick) || bot.Pulses.CurrentValue < 6) return std::nullopt;
    // From 6 pulses up to 9 the card must suit the situation; from 9 on it is played regardless.
    if (bot.Pulses.CurrentValue < 9 && !IsWorthPlaying(frame, bot, *frame.Cards().GetCardData(pick.CardId)))
        return std::nullopt;
    return PlayCardCommand{pick.UniqueId};
}

void ScriptedRace::Corrupt(PlayerTick& tick) {
    // Up to 11 bytes, possibly none. They are drawn whichever case follows, so the dice move on
    // equally.
    Bytes noise(Draw(12));
    // Half the bytes are drawn from 0 to 7 and the rest from the full range, which makes small
    // values far more frequent than pure chance would.
    for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(Draw(Draw(2) == 0 ? 8 : 256));

    // A real card, but of either player and at any time.
    const auto hand = frame.Resolve(FindDeck(frame, PlayerSlot::FromIndex(Draw(RACER_COUNT)))->cardsInHand);
    switch (Draw(4)) {
        case 0: tick.command = CommandBytes(noise); break;
        case 1: tick.command = EncodeCommand(PlayCardCommand{hand[Draw(hand.size())].UniqueId}); break;
        case 2: tick.record = MakePlayer({-1, 9, 4000}, EFactionTypes::Tek).ToByteArray(); break;
        // Flips the presence, sets every input bit and resets the members not named here, so a
        // command or record already in the tick is lost.
        default: tick = {.present = !tick.present, .input = ~InputBits{}};
    }
}

// Numbers run from -5 to 54 and player indices from -1 to 6, so both valid and impossible values
// turn up. The two are drawn first, even for commands that use neither.
SimCommand ScriptedRace::ForgeCommand() {
    const int number = Draw(60) - 5;
    const PlayerSlot someone = PlayerSlot::FromIndex(Draw(8) - 1);
    switch (Draw(7)) {
        case 0: return PlayCardCommand{number, someone};
        case 1: return PlayFactionPowerCommand{number};
        case 2: return PlayGameplayInputCommand{CardIDsStatic::MOVE_LEFT_ID + Draw(12) - 2};
        case 3: return EndedCurrentCinematicCommand{static_cast<std::uint8_t>(someone.Index()), true};
        case 4: return DebugHelperCommand{std::to_string(Draw(20)), someone.Index()};
        case 5: return AddTestCardCommand{number, Draw(9) - 2};
        default: return HardModeCommand{true};
    }
}

}  // namespace tandor::sim::test
