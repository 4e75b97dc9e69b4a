/*
 * Turns the card, effect, deck and initial-effect lists into the simulation's records. Effects are
 * read first and grouped by the card they name; each card then takes a copy of its group, and its
 * wind-up is added to the delays of that copy. Times are written in seconds and stored in frames,
 * in part beside the seconds. Every list goes through JsonEntry, so the first bad entry throws and
 * no partial list is returned.
 */
#include "client/content/balancing/json_entry.h"
#include "client/content/balancing/json_reader.h"
#include "platform/sim/values/qstring64.h"

namespace tandor {
namespace {

using namespace sim;

constexpr std::int32_t UNTIL_REMOVED = -1;

/// The set-up record counts a card's effects in one byte.
constexpr std::size_t MAX_EFFECTS_PER_CARD = 255;

// A missing id is read as an empty text; what is rejected here is an id that does not fit a
// QString64.
std::string ReadEffectId(const JsonEntry& entry, std::string_view key) {
    std::string id = entry.Optional<std::string>(key);
    if (!QString64::CanHold(id)) entry.Reject(key, "longer than 31 characters");
    return id;
}

void ReadDuration(const JsonEntry& entry, CardEffectData& effect) {
    // The files spell the key this way. Only the exact text "-1" is the marker; "-1.0" is a number like any other.
    constexpr std::string_view KEY = "DurantionInSeconds";
    // The key is read twice: first as text, to tell the marker from a number, and then as a float.
    // With the marker, BaseDurationInSeconds keeps its default.
    if (entry.Required<std::string>(KEY) == "-1") {
        effect.DurationInFrames = UNTIL_REMOVED;
        return;
    }
    const auto seconds = entry.Required<float>(KEY);
    effect.BaseDurationInSeconds = Fixed::FromFloat(seconds);
    // Frames round up, so a positive duration lasts at least one frame.
    effect.DurationInFrames = JsonReader::SecondsToFrames(seconds);
}

void ReadDelayAndVisuals(const JsonEntry& entry, CardEffectData& effect) {
    const auto delay = entry.Required<float>("DelayInSeconds");
    float visualDelay = 0;
    // The presence of VFXId decides whether the group is read at all. Once the key is there, even
    // with an empty text, VFXTarget and VFXDelayInSeconds are required; without it, SFXId is
    // ignored too.
    if (entry.Has("VFXId")) {
        effect.VFXId = entry.Optional<std::string>("VFXId");
        effect.SFXId = entry.Optional<std::string>("SFXId");
        effect.VFXTargetType = entry.Required<ETarget>("VFXTarget");
        visualDelay = entry.Required<float>("VFXDelayInSeconds");
    }
    effect.DelayInSeconds = Fixed::FromFloat(delay);
    effect.VFXDelayInSeconds = Fixed::FromFloat(visualDelay);
    effect.VFXDelayInFrames = JsonReader::SecondsToFrames(visualDelay);
    // The effect waits for its own delay and the visual one. They are added before rounding:
    // delays worth 1.2 and 1.3 frames give 3 frames, where rounding each would give 4.
    // DelayInSeconds still holds the first delay alone.
    effect.DelayInFrames = JsonReader::SecondsToFrames(delay + visualDelay);
}

// The initialisers run in the order written, so of several bad keys the topmost is the one
// reported. Duration, delays and visuals are filled in afterwards.
CardEffectData ReadEffect(const JsonEntry& entry) {
    CardEffectData effect{
        .Id = ReadEffectId(entry, "CardEffectId"),
        .Description = entry.Optional<std::string>("EffectDescription"),
        .EffectType = entry.Required<EEffectTypeBehavior>("EffectType"),
        .ApplicationType = entry.Required<EEffectApplicationType>("ApplicationType"),
        .Value = entry.Required<Fixed>("Value"),
        .TargetType = entry.Required<ETarget>("TargetType"),
        .ShouldRemoveVFX = entry.Required<bool>("ShouldRemoveVFX"),
    };
    ReadDuration(entry, effect);
    ReadDelayAndVisuals(entry, effect);
    return effect;
}

// The count is looked at as text first, because an empty text means zero here and must not reach
// the number conversion.
std::uint8_t ReadTrapCount(const JsonEntry& entry) {
    return entry.Optional<std::string>("TrapsCount").empty() ? 0 : entry.Required<std::uint8_t>("TrapsCount");
}

/// The wind-up comes before everything that the card does.
void ReadWindup(const JsonEntry& entry, CardData& card) {
    card.WindUpSFXId = entry.Optional<std::string>("WindupSFXId");
    // The sound above is kept even without a visual, but then there is no wind-up time and the
    // effects keep their delays.
    if (!entry.Has("WindupVFXId")) return;
    const auto seconds = entry.Required<float>("WindupVFXDurationInSeconds");
    card.WindUpVFXId = entry.Optional<std::string>("WindupVFXId");
    card.WindupVFXDurationInSeconds = Fixed::FromFloat(seconds);
    // The wind-up is rounded on its own and then added: 0.5 frames before an effect delayed by 3
    // frames gives 1 + 3 = 4.
    for (CardEffectData& effect : card.CardEffects) effect.DelayInFrames += JsonReader::SecondsToFrames(seconds);
}

CardData ReadCard(const JsonEntry& entry, const JsonReader::EffectsByCard& effects) {
    CardData card{
        .Id = entry.Required<std::string>("Id"),
        .IntId = entry.Required<std::int32_t>("IntId"),
        .techCard = entry.Optional<std::string>("techCard"),
        .DisplayName = entry.Optional<std::string>("CardName"),
        .DefaultDescription = entry.Optional<std::string>("CardDescription"),
        .PulseCost = entry.Required<std::uint8_t>("PulseCost"),
        .CardType = entry.Required<ECardTypes>("CardType"),
        .FactionType = entry.Required<EFactionTypes>("Faction"),
        .LogicCardType = entry.Required<ELogicCardTypes>("LogicCardType"),
        .TargetingType = entry.Required<ETargetingType>("TargetingType"),
        .BehaviourType = entry.Required<EBehaviourType>("BehaviourType"),
        .TrapCount = ReadTrapCount(entry),
        .LifetimeDuration = JsonReader::SecondsToFrames(entry.Optional<float>("LifetimeDurationInSeconds")),
        .UsefulnessLosing = entry.Required<std::int32_t>("UsefulnessLosing"),
        .UsefulnessWinning = entry.Required<std::int32_t>("UsefulnessWinning"),
        .ProjectileMaxSpeed = entry.Optional<Fixed>("ProjectileMaxSpeed"),
        .offense = entry.Required<std::int32_t>("offense"),
        .defense = entry.Required<std::int32_t>("defense"),
        .tactics = entry.Required<std::int32_t>("tactics"),
        .speed = entry.Required<std::int32_t>("speed"),
    };
    // Ids are matched as exact texts. A group exists only if some effect named the card, so a
    // group that is found is not empty.
    const auto group = effects.find(card.Id);
    if (group == effects.end()) entry.Reject("Id", "the card has no effects");
    if (group->second.size() > MAX_EFFECTS_PER_CARD) entry.Reject("Id", "the card has more than 255 effects");
    card.CardEffects = group->second;
    // Must come after the effects are copied into the card, since it shifts the delays the card
    // holds at that moment; the shared groups stay as they were.
    ReadWindup(entry, card);
    return card;
}

}  // namespace

std::vector<CardData> JsonReader::GetAllCards(const Json& cards, const Json& effects) {
    const EffectsByCard groups = ProcessCardEffects(effects);
    std::vector<CardData> result;
    for (const JsonEntry& entry : JsonEntry::ListOf(cards, "Cards")) {
        // CardEffectIds only marks an entry as a card to read; its content is not used, as the
        // effects are found through their CardId. Entries without the key are skipped unread, so
        // errors in them go unreported.
        if (entry.Has("CardEffectIds")) result.push_back(ReadCard(entry, groups));
    }
    return result;
}

// Keeps the file's order within each card, even when cards are interleaved: rows for A, B, A give
// A its first and third row, in that order.
JsonReader::EffectsByCard JsonReader::ProcessCardEffects(const Json& effects) {
    EffectsByCard groups;
    for (const JsonEntry& entry : JsonEntry::ListOf(effects, "CardEffects")) {
        groups[entry.Required<std::string>("CardId")].push_back(ReadEffect(entry));
    }
    return groups;
}

std::uint8_t JsonReader::GetTrapCount(const Json& card) {
    return ReadTrapCount(JsonEntry(card, "Card"));
}

std::vector<DeckDatabase::DeckData> JsonReader::GetDecks(const Json& decks) {
    std::vector<DeckDatabase::DeckData> result;
    for (const JsonEntry& entry : JsonEntry::ListOf(decks, "Decks")) {
        // Deck ids are stored in lower case, so "Starter" becomes "starter" and lookups must use
        // that form. The card ids are kept as written and are not checked against the cards.
        result.push_back({
            .Id = ToLower(entry.Required<std::string>("id")),
            .DisplayName = entry.Optional<std::string>("name"),
            .CardIds = entry.Required<std::vector<std::string>>("card-ids"),
        });
    }
    return result;
}

// The file gives only the ids, the type and the value. The rest is fixed here: such an effect
// targets its own racer and has no end time, and its delays and visuals keep their defaults.
std::vector<CardEffectData> JsonReader::GetInitialEffects(const Json& effects) {
    std::vector<CardEffectData> result;
    for (const JsonEntry& entry : JsonEntry::ListOf(effects, "InitialEffects")) {
        result.push_back({
            .Id = ReadEffectId(entry, "Id"),
            .IntId = entry.Required<std::int32_t>("IntId"),
            .EffectType = entry.Required<EEffectTypeBehavior>("EffectType"),
            .ApplicationType = EEffectApplicationType::InitialEffect,
            .Value = entry.Required<Fixed>("Value"),
            .TargetType = ETarget::SELF,
            .DurationInFrames = UNTIL_REMOVED,
        });
    }
    return result;
}

}  // namespace tandor
