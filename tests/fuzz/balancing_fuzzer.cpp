// The input picks a balancing file, and then either is that file or overwrites some of its values, which gets far
// more files past the readers. The file takes the place of the shipped one as a download does: its reader runs on the
// shipped tuning. Whatever the readers accept must then be safe to race on.
//
// A race goes the same way for the same file, and costs as much as dozens of readings, so each file is raced once.

#include <set>

#include <fuzzer/FuzzedDataProvider.h>

#include "client/content/balancing/json_reader.h"
#include "platform/base/crypto.h"
#include "platform/base/log.h"
#include "tests/simulation/races/scripted_race.h"

using namespace tandor;
using namespace tandor::sim;
using namespace tandor::sim::test;

namespace {

constexpr int RACE_TICKS = 1500;

/// In the order in which the seeds of `./check fuzz` pick them.
enum class File { Cards, CardEffects, Decks, InitialEffects, Constants, Slipstream, CardPriorities, DrivonsAttributes };
constexpr File FILES[] = {File::Cards,     File::CardEffects, File::Decks,          File::InitialEffects,
                          File::Constants, File::Slipstream,  File::CardPriorities, File::DrivonsAttributes};

/// The shipped files, each read once, and the two racers.
struct Shipped {
    std::vector<Json> files;
    std::array<RuntimePlayer, 2> players;

    Shipped() {
        const BalancingTexts& texts = ShippedTexts();
        for (const std::string* text :
             {&texts.cards, &texts.cardEffects, &texts.decks, &texts.initialEffects, &texts.constants,
              &texts.slipstream, &texts.cardPriorities, &texts.drivonsAttributes})
            files.push_back(Json::Parse(*text));
        players = {MakePlayer(CardsOfDeck("tek"), EFactionTypes::Tek),
                   MakePlayer(CardsOfDeck("styler"), EFactionTypes::Boff)};
    }

    const Json& operator[](File file) const { return files[static_cast<int>(file)]; }
};

const Shipped& TheShipped() {
    static const Shipped shipped;
    return shipped;
}

Json AnyValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: return input.ConsumeIntegral<std::int8_t>();
        case 1: return input.ConsumeIntegral<std::int32_t>();
        case 2: return input.ConsumeFloatingPoint<float>();
        case 3: return input.ConsumeRandomLengthString(40);
        case 4: return input.PickValueInArray({INT32_MIN, -1, 0, INT32_MAX});
        default: return nullptr;
    }
}

Json WithOneValueChanged(const Json& json, FuzzedDataProvider& input) {
    const std::size_t count = json.Items().size() + json.Members().size();
    if (count == 0) return AnyValue(input);
    const auto index = input.ConsumeIntegralInRange<std::size_t>(0, count - 1);
    if (json.IsObject()) {
        const JsonMember& member = json.Members()[index];
        return Json(json).Set(member.key, WithOneValueChanged(member.value, input));
    }
    std::vector<Json> items = json.Items();
    items[index] = WithOneValueChanged(items[index], input);
    return Json::Array(std::move(items));
}

/// The text of the file as it arrives.
std::string Mutated(File file, FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRemainingBytesAsString();
    Json json = TheShipped()[file];
    for (int change = 0; change < 8 && input.remaining_bytes() > 0; ++change) json = WithOneValueChanged(json, input);
    return json.ToString();
}

/// The race's tuning with the file in place of the shipped one. The files that no race reads give none.
std::optional<RaceAssets> Read(File file, const std::string& text) {
    const Shipped& shipped = TheShipped();
    if (file == File::CardPriorities) {
        for (const auto& [type, priority] : JsonReader::GetCardPriorities(Json::Parse(text)))
            priority.CalculatePriority(2, 1, 255, 100);
        return std::nullopt;
    }
    if (file == File::DrivonsAttributes) {
        JsonReader::SpeedToKilometersPerHour(1, JsonReader::GetDrivonAttributes(text));
        return std::nullopt;
    }

    const Json json = Json::Parse(text);
    RaceAssets assets = ShippedAssets();
    switch (file) {
        case File::Cards: assets.CreateCardDatabase(json, shipped[File::CardEffects]); break;
        case File::CardEffects: assets.CreateCardDatabase(shipped[File::Cards], json); break;
        case File::Decks: assets.CreateDeckDatabase(json); break;
        case File::InitialEffects: assets.CreateInitialEffectsDatabase(json); break;
        case File::Constants: assets.UpdateConstants(json); break;
        default: assets.CreateSlipstreamDatabase(json); break;
    }
    if (file == File::Cards || file == File::CardEffects) {
        for (const CardData& card : assets.Cards().CardDatas) card.Description();
    }
    return assets;
}

/// Once for each file that the readers accept.
void Race(File file, const std::string& text, const RaceAssets& assets) {
    static std::set<std::string> raced;
    if (!raced.insert(Sha256(text) + static_cast<char>(file)).second) return;

    ScriptedRace race({.players = TheShipped().players}, assets);
    while (race.frame.Number() < RACE_TICKS) race.Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    FuzzedDataProvider input(data, size);
    const File file = input.PickValueInArray(FILES);
    const std::string text = Mutated(file, input);
    std::optional<RaceAssets> assets;
    try {
        assets = Read(file, text);
    } catch (const JsonError&) {
        // A format error is the right answer to a bad file.
        return 0;
    }
    if (assets) Race(file, text, *assets);
    return 0;
}
