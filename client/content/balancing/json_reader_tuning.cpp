/*
 * Fills the tuning databases: the game constants, the slipstream values, the priorities by which
 * the AI picks cards, and the racer attributes. Constants and slipstream values are read one key
 * at a time through JsonHelper and written straight into the caller's database, so a missing key
 * is mostly logged and read as zero. Divisors and lists of ranges are stricter and throw. The
 * priorities are built as a new table and returned only when all of it is valid.
 */
#include "client/content/balancing/json_entry.h"
#include "client/content/balancing/json_helper.h"
#include "client/content/balancing/json_reader.h"

namespace tandor {
namespace {

using namespace sim;

// The whole race distance must fit 32 bits.
constexpr std::int32_t MOST_LAPS = 1000;
// At both limits the race is 1000 * 1,000,000 = 1,000,000,000 long, below the 2,147,483,647 that a
// signed 32-bit number holds. Raising either limit needs this product checked again.
constexpr std::int32_t LONGEST_LAP = 1'000'000;

/// The rules divide by these, so a bad one must never reach the database.
std::int32_t ReadDivisor(const JsonHelper::JsonConverter& file, std::string_view key, std::int32_t highest) {
    // A missing key is logged and comes back as 0, which then fails the range check. So unlike the
    // plain constants, a divisor cannot be left out.
    const std::int32_t value = file.GetInt(key);
    // The entry is built only to word the error: NUM_LAPS of 0 gives "Constants.NUM_LAPS: must be
    // from 1 to 1000".
    if (value < 1 || value > highest)
        JsonEntry(file.Object, file.Source).Reject(key, Format("must be from 1 to {0}", highest));
    return value;
}

// Reads the list without JsonHelper, so a missing key throws "expected a list" instead of being
// logged. An empty list is accepted and gives no ranges.
std::vector<RangedValue> ReadRanges(const JsonHelper::JsonConverter& file, std::string_view key) {
    std::vector<RangedValue> ranges;
    // The key becomes part of the place, so an error in the third range starts with
    // "Constants.SLOW_PER_HEALTH_DAMAGE[2]".
    for (const JsonEntry& range : JsonEntry::ListOf(file.Object[key], Format("{0}.{1}", file.Source, key))) {
        // A bound or value that is left out counts as 0. The order of the ranges is the file's,
        // and they are not compared with each other.
        ranges.push_back({range.Optional<int>("min"), range.Optional<int>("max"), range.Optional<int>("value")});
    }
    return ranges;
}

// The base value and the three phases are required, while a modifier that is left out is 0.
// PulseCostModifier comes from the key PulseValueModifier.
AICardPriority ReadPriority(const JsonEntry& entry) {
    AICardPriority priority{
        .BaseValue = entry.Required<int>("BaseValue"),
        .PulseCostModifier = entry.Optional<int>("PulseValueModifier"),
        .SpecialValueModifier = entry.Optional<int>("SpecialValueModifier"),
    };
    // The position in PhaseValues is the phase number less one, so this order must stay. A phase
    // is one text: "5,10,15" in Phase2 makes PhaseValues[1] the list 5, 10, 15.
    for (const std::string_view phase : {"Phase1", "Phase2", "Phase3"}) {
        priority.PhaseValues.push_back(
            JsonReader::DeserializePhaseValue(Split(entry.Required<std::string>(phase), ',')));
    }
    return priority;
}

}  // namespace

// Writes in the order below and stops at the first error, so a caller that catches it holds a mix
// of new and earlier values.
void JsonReader::UpdateConstants(const Json& constants, GameConstantsDatabase& database) {
    const JsonHelper::JsonConverter file{constants, "Constants"};
    database.NUM_PULSE_PIPES = file.GetInt("NUM_PULSE_PIPES");
    database.MIN_DISTANCE_BETWEEN_PIPES = file.GetInt("MIN_DISTANCE_BETWEEN_PIPES");
    database.MAX_DISTANCE_BETWEEN_PIPES = file.GetInt("MAX_DISTANCE_BETWEEN_PIPES");
    database.PARALLEL_PIPS_PERCENT = file.GetFixed("PARALLEL_PIPS_PERCENT");
    // Goes through ReadDivisor, as ARENA_SIZE does below, so that zero or a negative number stops
    // the reading before the field is written.
    database.NUM_LAPS = ReadDivisor(file, "NUM_LAPS", MOST_LAPS);
    database.PULSE_PICKUP_VALUE = file.GetInt("PULSE_PICKUP_VALUE");
    database.ARENA_SIZE = ReadDivisor(file, "ARENA_SIZE", LONGEST_LAP);
    database.DEAL_CARDS_COUNT = file.GetInt("DEAL_CARDS_COUNT");
    database.COLLISION_EFFECT_OFFSET = file.GetFixed("COLLISION_EFFECT_OFFSET");
    database.MAX_SHIELD_VALUE = file.GetInt("MAX_SHIELD_VALUE");
    database.MAX_DEBUFFSHIELD_VALUE = file.GetInt("MAX_DEBUFFSHIELD_VALUE");
    database.MAX_BURNBLOCK_VALUE = file.GetInt("MAX_BURNBLOCK_VALUE");
    // The file gives seconds and the database keeps frames, hence the different names of key and
    // field. A rate above zero becomes at least one frame.
    database.BOT_AVOIDANCE_RATE_IN_FRAMES = SecondsToFrames(file.GetFloat("BOT_AVOIDANCE_RATE_IN_SECONDS"));
    database.BOT_CARD_USE_RATE_IN_FRAMES = SecondsToFrames(file.GetFloat("BOT_CARD_USAGE_RATE_IN_SECONDS"));
    database.AI_WIN_RATE_ENABLED = file.GetBool("AI_WIN_RATE_ENABLED");
    database.AI_WIN_RATE_PERCENT_PER_WIN = file.GetInt("AI_WIN_RATE_PERCENT_PER_WIN");
    database.AI_WIN_RATE_PULSE_GEN_MULTIPLIER = file.GetFixed("AI_WIN_RATE_PULSE_GEN_MULTIPLIER");
    database.AI_WIN_RATE_SHIELD_MULTIPLIER = file.GetFixed("AI_WIN_RATE_SHIELD_MULTIPLIER");
    database.AI_WIN_RATE_HEALTH_MULTIPLIER = file.GetFixed("AI_WIN_RATE_HEALTH_MULTIPLIER");
    database.START_RACE_PULSE_PIPS = file.GetInt("START_RACE_PULSE_PIPS");
    // Stays in seconds as a fixed-point number; it is not converted to frames like the rates
    // above.
    database.PULSE_PIPS_RESET_TIME_IN_SECONDS = file.GetFixed("PULSE_PIPS_RESET_TIME_IN_SECONDS");
    database.USEFULNESS_LOWEST_CHANCE = file.GetInt("USEFULNESS_LOWEST_CHANCE");
    database.USEFULNESS_HIGHEST_CHANCE = file.GetInt("USEFULNESS_HIGHEST_CHANCE");
    database.USEFULNESS_HIGHEST_VALUE = file.GetInt("USEFULNESS_HIGHEST_VALUE");
    database.RACE_INACTIVITY_TIMEOUT_MINUTES = file.GetFixed("RACE_INACTIVITY_TIMEOUT_MINUTES");
    database.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = file.GetFixed("RACE_INACTIVITY_WARNING_TRIGGER_MINUTES");
    database.TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN = file.GetFixed("TIME_BETWEEN_LEADER_AND_OBSTACLE_SPAWN");
    database.CORE_BOOST_SPEED = file.GetFixed("CORE_BOOST_SPEED");
    database.CORE_BOOST_HEALTH_COST = file.GetFixed("CORE_BOOST_HEALTH_COST");
    database.CORE_BOOST_MIN_HEALTH_TO_ACTIVATE = file.GetFixed("CORE_BOOST_MIN_HEALTH_TO_ACTIVATE");
    database.CORE_BOOST_TIME = file.GetFixed("CORE_BOOST_TIME");
    database.CORE_BOOST_COOLDOWN = file.GetFixed("CORE_BOOST_COOLDOWN");
    database.CORE_BOOST_STYLER_SPEED = file.GetFixed("CORE_BOOST_STYLER_SPEED");
    database.CORE_BOOST_STYLER_HEALTH_COST = file.GetFixed("CORE_BOOST_STYLER_HEALTH_COST");
    database.CORE_BOOST_STYLER_TIME = file.GetFixed("CORE_BOOST_STYLER_TIME");
    database.CORE_BOOST_STYLER_COOLDOWN = file.GetFixed("CORE_BOOST_STYLER_COOLDOWN");
    database.COLLISION_MOVEMENT_DAMAGE = file.GetInt("COLLISION_MOVEMENT_DAMAGE");
    // Of these switches, RaceAssets copies all four into the race tracks after this function
    // returns, so a change made only here does not reach the tracks.
    database.SLIPSTREAM_ENABLED = file.GetBool("SLIPSTREAM_ENABLED");
    database.CORE_BOOST_ENABLED = file.GetBool("CORE_BOOST_ENABLED");
    database.OBSTACLES_ENABLED = file.GetBool("OBSTACLES_ENABLED");
    database.COLLISION_ENABLED = file.GetBool("COLLISION_ENABLED");
    database.MAX_CUSTOM_DECKS = file.GetInt("MAX_CUSTOM_DECKS");
    database.CARDS_PER_CUSTOM_DECKS = file.GetInt("CARDS_PER_CUSTOM_DECKS");
    // Already counted in frames in the file, so it must not go through SecondsToFrames.
    database.CHANGE_LANE_DELAY_IN_FRAMES = file.GetInt("CHANGE_LANE_DELAY_IN_FRAMES");
    // A missing or malformed list throws here, with the constants above already written and those
    // below still at their earlier values.
    database.SLOW_PER_HEALTH_DAMAGE = ReadRanges(file, "SLOW_PER_HEALTH_DAMAGE");
    database.FACTION_POWER_BOFF_PASSIVE_HITS = file.GetInt("FACTION_POWER_BOFF_PASSIVE_HITS");
    database.FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE = file.GetInt("FACTION_POWER_BOFF_PASSIVE_MIN_DAMAGE");
    database.FACTION_POWER_BOFF_PASSIVE_STUN_TIME_FRAMES =
        SecondsToFrames(file.GetFloat("FACTION_POWER_BOFF_PASSIVE_STUN_TIME_SECONDS"));
    database.FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_FRAMES =
        SecondsToFrames(file.GetFloat("FACTION_POWER_BOFF_PASSIVE_HITS_DURATION_SECONDS"));
    database.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP = file.GetFixed("FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP");
    // This time is read as a whole number of seconds, unlike the other times converted here, and
    // is cast because SecondsToFrames takes a float.
    database.FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_DURATION_FRAMES =
        SecondsToFrames(static_cast<float>(file.GetInt("FACTION_POWER_BOFF_PASSIVE_KO_SPEED_UP_TIME_SECONDS")));
    database.FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE = file.GetInt("FACTION_POWER_TEK_PASSIVE_MIN_DAMAGE");
    database.FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT =
        file.GetInt("FACTION_POWER_TEK_ACTIVE_RETURNED_ARMOR_PERCENT");
    database.FACTION_POWER_COOLDOWN_FRAMES = SecondsToFrames(file.GetFloat("FACTION_POWER_COOLDOWN_SECONDS"));
    database.STUN_STACKING_MULTIPLIER = file.GetFixed("STUN_STACKING_MULTIPLIER");
    database.DURABILITY_COLLISION_RANGES = ReadRanges(file, "DURABILITY_COLLISION_RANGES");
    database.DURABILITY_COLLISION_SLOW_DURATION_FRAMES =
        SecondsToFrames(file.GetFloat("DURABILITY_COLLISION_SLOW_DURATION_SECONDS"));
}

// Each value is read as a float and then turned into a fixed-point number, so it carries no more
// than single precision. A missing key sets its field to zero; it does not keep the earlier value.
void JsonReader::UpdateSlipStreamDatabase(const Json& slipstream, SlipstreamDatabase& database) {
    const JsonHelper::JsonConverter file{slipstream, "Slipstream"};
    database.Acceleration = file.GetFixed("ACCELERATION");
    database.DecelerationMultiplier = file.GetFixed("DECELERATION_MULTIPLIER");
    database.BehindDistance = file.GetFixed("BEHIND_DISTANCE");
    database.FarDistance = file.GetFixed("FAR_DISTANCE");
    database.LosDistance = file.GetFixed("LOS_DISTANCE");
    database.OpponentBehindMultiplier = file.GetFixed("OPPONENT_LANE_BEHIND_MULTIPLIER");
    database.OpponentFarMultiplier = file.GetFixed("OPPONENT_LANE_FAR_MULTIPLIER");
    database.OpponentLosMultiplier = file.GetFixed("OPPONENT_LANE_LOS_MULTIPLIER");
    database.OtherFarMultiplier = file.GetFixed("OTHER_LANE_FAR_MULTIPLIER");
    database.OtherLaneLosMultiplier = file.GetFixed("OTHER_LANE_LOS_MULTIPLIER");
    database.SpeedBoostMultiplier = file.GetFixed("SPEED_BOOST_MULTIPLIER");
}

AICardPriorityTable JsonReader::GetCardPriorities(const Json& priorities) {
    AICardPriorityTable table;
    for (const JsonEntry& entry : JsonEntry::ListOf(priorities, "AICardPriorities")) {
        // emplace does not overwrite: for a type already in the table it leaves the first priority
        // in place and reports false.
        const bool isNew = table.emplace(entry.Required<ELogicCardTypes>("AICardType"), ReadPriority(entry)).second;
        // Repeats are refused so that the result cannot depend on the order of the entries. The
        // error names the later entry by its index.
        if (!isNew) entry.Reject("AICardType", "an earlier entry has the same type");
    }
    return table;
}

// Takes the pieces of a phase already split at the commas: "5" and "10" give 5, 10, while "5" and
// "x" throw. No pieces give an empty list.
std::vector<int> JsonReader::DeserializePhaseValue(const std::vector<std::string>& pieces) {
    std::vector<int> values;
    for (const std::string& piece : pieces) {
        const std::optional<int> value = ParseInt(piece);
        // Only the pieces are known here, so the error can name the file but not the entry or the
        // phase.
        if (!value) throw JsonError("AICardPriorities: a phase must list whole numbers between its commas");
        values.push_back(*value);
    }
    return values;
}

// Converts the whole object in one call and leaves the reading mode to FromJson, where JsonEntry
// chooses it by type.
DrivonAttributes JsonReader::GetDrivonAttributes(const Json& attributes) {
    return FromJson<DrivonAttributes>(attributes);
}

}  // namespace tandor
