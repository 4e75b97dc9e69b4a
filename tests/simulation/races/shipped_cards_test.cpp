/*
 * Plays each shipped card in a small staged race and compares what happened, put into words, with
 * a table. Watch builds a fresh frame, StartRace brings it to the match with both racers placed,
 * and Playing puts the card into the hand and makes the command. Two Observers then look at the
 * frame after every step and add up the changes. Their reports, joined into one line, must equal
 * the expected text exactly.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"
#include "tests/simulation/races/scripted_race.h"

namespace tandor::sim::test {
namespace {

constexpr PlayerSlot ME = PlayerSlot::FromIndex(0);
constexpr PlayerSlot RIVAL = PlayerSlot::FromIndex(1);

/// One card played on an empty track, and what is to be seen of it.
struct Case {
    const char* card;
    // Has to follow the order in which Observer::Report and Watch write: "me" before "rival", and
    // for each first the totals, then timed effects, then marks.
    const char* expected;

    /// How far ahead the rival is, in my lane.
    int gap = 20;

    /// What the rival plays a moment later.
    const char* answer = nullptr;
};

// Needs one entry per card in the database, since the test compares the two counts. A gap of -20
// puts the rival behind, where dropped cards can reach it.
const Case CASES[] = {
    {"antivirus", "me: healed 10", 20, "slo-mo"},
    {"bass-bomb", "rival: hurt 20, slowed 35% 3s"},
    {"chrono-blast", "rival: hurt 12, stunned 2s"},
    {"dead-weight", "rival: hurt 10, stopped", -20},
    {"death-screen", "rival: slowed 20% 4s, blinded"},
    {"digidrake", "rival: hurt 39"},
    {"disruptor", "rival: hurt 30, slowed 30% 5s"},
    {"electro-punch", "me: +0.12 3s; rival: hurt 60, stunned 2.4s", 6},
    {"firewall", "rival: hurt 40"},
    {"homer", "rival: hurt 25"},
    {"hyper-wings", "me: +0.16 5s, overtook"},
    {"lane-wipe", "rival: slowed 30% 2.5s, lane 0"},
    {"life-beat", "me: healed 60"},
    {"light-streak", "me: +0.28 3s; rival: +0.16 5s, overtook", -20, "hyper-wings"},
    {"mega-bug", "rival: hurt 28, slowed 35% 3s"},
    {"multi-trap", "rival: hurt 30", -20},
    {"nitro", "me: +0.3 2s", -20},
    {"pixel-wall", "rival: hurt 15, stunned 1.5s"},
    {"poop-obstacle", "rival: hurt 8, slowed 35% 1.5s"},
    {"reflect", "rival: slowed 42% 4s", -20, "slo-mo"},
    {"repair-kit", "me: healed 45"},
    {"rocket-can", "rival: hurt 28"},
    {"rumble-pack", "me: armour 20; rival: hurt 80", 6},
    {"safe-mode", "me: healed 20, shield 15", 20, "homer"},
    {"shield", "me: shield 28"},
    {"shield-1", "me: armour 40"},
    {"shield-2", "me: shield 40", 20, "slo-mo"},
    {"shock-rocket", "rival: hurt 18, stunned 1.5s"},
    {"signal-boost", "me: pulses 2, +0.06 6s", -20},
    {"slo-mo", "rival: slowed 42% 4s"},
    {"speed-2", "me: +0.14 3s", -20},
    {"speed-3", "me: +0.11 8s", -20},
    {"star-shot", "rival: hurt 15"},
    {"thermo-shield", "me: shield 18", 200, "firewall"},
    {"time-trap", "rival: slowed 60% 3s", -20},
    {"trippple-pulse", "me: pulses 3"},
    {"trojan", "rival: hurt 12, robbed"},
    {"voxel-wave", "rival: hurt 70"},
    {"warp-speed", "me: +0.34 4s", -20},
    {"wormhole", "me: +0.24 3s, incorporeal", -20},
    {"tek-power", "me: armour 14; rival: hurt 15"},
    {"styler-power", "me: healed 10, +0.1 3s", -20},
    {"tek-scrap-metal", "me: armour 14"},
    {"boff-power", "me: +0.3 2s, incorporeal", -20},
    {"stun-basic", "rival: stunned 1.5s"},
    {"interception-flame-trap", "rival: hurt 6", -20},
};

/// Adds up what happens to one racer, and puts it into words.
class Observer {
public:
    // The bot is held by reference and follows the frame as it steps, while _before is a copy to
    // compare with. The frame must outlive the observer.
    Observer(const SimFrame& frame, PlayerSlot player)
        : _frame(frame), _bot(*FindBot(frame, player)), _before(_bot), _rank(_bot.PositionInRace) {}

    // Must run once after every step: it compares with the previous look, counts ticks by its own
    // calls and reads that step's events.
    void Look() {
        const HealthAttribute& now = _bot.HealthAttribute;
        const HealthAttribute& then = _before.HealthAttribute;
        // Falls and rises are summed apart, so health going 50, 40, 45 reads as hurt 10 and healed
        // 5. Lost shield counts as hurt too, while lost armour is not reported.
        _hurt.amount += Max(then.currentHealth - now.currentHealth, 0) + Max(then.currentShield - now.currentShield, 0);
        _healed.amount += Max(now.currentHealth - then.currentHealth, 0);
        _shield.amount += Max(now.currentShield - then.currentShield, 0);
        _armour.amount += Max(now.currentArmor - then.currentArmor, 0);
        // Only rises count, so a drop in pulses from paying for a card adds nothing.
        _pulses.amount += Max(_bot.Pulses.CurrentValue - _before.Pulses.CurrentValue, 0);

        const VelocityAttribute& speed = _bot.Velocity;
        // The text is the key, so each strength of boost keeps its own tick count. Two boosts that
        // change the sum open a new entry.
        if (speed.EffectsSpeed > 0) ++_ticks[Format("+{0:0.##}", speed.EffectsSpeed.AsFloat())];
        if (speed.EffectsSpeed < 0) {
            // Given as a share of the base speed: -0.15 on a base of 0.5 reads as "slowed 30%".
            ++_ticks[Format("slowed {0:0}%", -100 * speed.EffectsSpeed.AsFloat() / speed.BaseSpeed.AsFloat())];
        }
        if (_bot.IsStunned) ++_ticks["stunned"];

        if (speed.BaseSpeed == 0) _marks.insert("stopped");
        if (_bot.IsIncorporeal) _marks.insert("incorporeal");
        // Passing the rival counts only while the racer is not tangible. Rank 0 is the front, so
        // going from 1 to 0 is an overtake.
        if (!_bot.IsTangible && _bot.PositionInRace < _rank) _marks.insert("overtook");
        // StartRace puts both racers in lane 1, so lane 0 means that something moved this one.
        if (_bot.GetSafeTransform(_frame).Lane.CurrentValue == 0) _marks.insert("lane 0");
        for (const EventCoverUI& cover : _frame.Events().OfType<EventCoverUI>()) {
            if (cover.targetBot == _bot.PlayerId) _marks.insert("blinded");
        }
        for (const EventCardStolen& theft : _frame.Events().OfType<EventCardStolen>()) {
            if (theft.playerId == _bot.PlayerId) _marks.insert("robbed");
        }
        // Comes last, so that the next look measures from this tick.
        _before = _bot;
    }

    std::string Report() const {
        std::vector<std::string> parts;
        for (const auto& [what, amount] : {_hurt, _healed, _shield, _armour, _pulses}) {
            if (amount > 0) parts.push_back(Format("{0} {1}", what, amount.AsInt()));
        }
        // The map sorts by text, which puts boosts with their plus sign before "slowed" and
        // "stunned". At 60 ticks a second, 180 ticks become 3s.
        for (const auto& [what, ticks] : _ticks)
            parts.push_back(Format("{0} {1:0.#}s", what, 1.0 * ticks / TICKS_PER_SECOND));
        parts.insert(parts.end(), _marks.begin(), _marks.end());
        return Join(parts, ", ");
    }

private:
    struct Total {
        const char* what;
        Fixed amount;
    };

    const SimFrame& _frame;
    const Bot& _bot;
    Bot _before;
    int _rank;
    Total _hurt{"hurt"}, _healed{"healed"}, _shield{"shield"}, _armour{"armour"}, _pulses{"pulses"};
    std::map<std::string, int> _ticks;
    std::set<std::string> _marks;
};

/// The shipped cards, with nothing else that could act on a racer.
RaceAssets EmptyTrackAssets() {
    RaceAssets race = ShippedAssets();
    // Pads, starting effects and the slowing tied to damage would otherwise mix into the reports
    // and be taken for the card's work.
    race.Assets.Find(race.Config.SpeedModifierDatabaseHandle)->SpeedModifierPads.clear();
    race.Assets.Find(race.Config.InitialEffectsDatabaseHandle)->initialEffects.clear();
    race.Assets.Find(race.Config.GameConstantsDatabaseHandle)->SLOW_PER_HEALTH_DAMAGE.clear();
    for (auto& track : race.Assets.Find(race.Config.TrackDetailDatabaseHandle)->TrackDetails) {
        // Keeps only the id and the lane count, which the racers still need; every other detail of
        // the track falls back to its default.
        track = {.MapId = track.MapId, .Lanes = track.Lanes};
    }
    return race;
}

void StartRace(SimFrame& frame, const CardData& card, int gap) {
    const bool isPower = card.LogicCardType == ELogicCardTypes::FactionPower;
    TickInput joining;
    // For a power card my racer joins with the card's faction, as the power is looked up and
    // played by faction.
    joining[0].record = MakePlayer(CardsOfDeck("alpha"), isPower ? card.FactionType : EFactionTypes::All).ToByteArray();
    joining[1].record = MakePlayer(CardsOfDeck("alpha"), EFactionTypes::All).ToByteArray();
    frame.Step(joining);

    GameplayState& race = frame.Singleton<GameplayState>();
    // Jumps over the intro, which would otherwise wait for both players to end it. The countdown
    // then runs on to the match by itself.
    race.state = EGameplayState::Countdown;
    while (race.state != EGameplayState::Match) frame.Step();

    for (Bot& bot : frame.All<Bot>()) {
        QTransform& place = bot.GetTransform(frame);
        place.Position.CurrentValue = place.TotalPosition.CurrentValue = bot.PlayerId == ME ? 100 : 100 + gap;
        place.Lane.CurrentValue = 1;
        // Starting at full base speed keeps ordinary acceleration out of what is observed.
        bot.Velocity.BaseSpeed = bot.Velocity.MaxBaseSpeed;
        bot.Pulses.CurrentValue = 7;
    }
    // Low health leaves room for a heal of 60 to show in full.
    GetBot(frame, ME).HealthAttribute.currentHealth = 20;
    // Lets the frame settle after the changes made by hand, before the observers take their
    // starting values.
    frame.Step();
}

TickInput Playing(SimFrame& frame, PlayerSlot player, const CardData& card) {
    // Overwrites the first card in the hand, so the card under test need not belong to the deck.
    // This changes the frame at once, so the returned input belongs to the very next step.
    CardInfo& slot = frame.Resolve(GetDeck(frame, player).cardsInHand)[0];
    slot = CardFactory::GenerateCardInfo(frame, player, card.IntId, false);

    TickInput input;
    const bool isPower = card.LogicCardType == ELogicCardTypes::FactionPower;
    // Faction powers go by card id, other cards by the unique id of the slot just filled. The
    // explicit SimCommand gives the two command types a common type.
    input[player.Index()].command =
        EncodeCommand(isPower ? SimCommand(PlayFactionPowerCommand{card.IntId}) : PlayCardCommand{slot.UniqueId});
    return input;
}

std::string Watch(const RaceAssets& assets, const Case& each) {
    SimFrame frame(MakeSetup(assets, CITY_TRACK, 1));
    const CardData& card = *frame.Cards().GetCardData(each.card);
    StartRace(frame, card, each.gap);

    Observer me(frame, ME);
    Observer rival(frame, RIVAL);
    for (int tick = 0; tick < 12 * TICKS_PER_SECOND; ++tick) {
        // The card is played in the first step and the answer ten steps later, when the card may
        // already be at work. All other steps get empty input.
        frame.Step(tick == 0                   ? Playing(frame, ME, card)
                   : tick == 10 && each.answer ? Playing(frame, RIVAL, *frame.Cards().GetCardData(each.answer))
                                               : TickInput());
        me.Look();
        rival.Look();
    }

    std::vector<std::string> reports;
    // A racer with nothing to tell is left out, so a card without any visible effect yields an
    // empty text.
    if (!me.Report().empty()) reports.push_back("me: " + me.Report());
    if (!rival.Report().empty()) reports.push_back("rival: " + rival.Report());
    return Join(reports, "; ");
}

TEST(ShippedCards, EachDoesWhatItsDescriptionSays) {
    const RaceAssets assets = EmptyTrackAssets();
    // Stops the test at once if a card has no entry or an entry has no card, as far as the counts
    // show it. Below, a failed case does not keep the others from running.
    ASSERT_EQ(std::size(CASES), assets.Cards().CardDatas.size());
    for (const Case& each : CASES)
        EXPECT_EQ(Watch(assets, each), each.expected) << assets.Cards().GetCardData(each.card)->Description();
}

}  // namespace

}  // namespace tandor::sim::test
