// The input picks a balancing file, and then either is that file or overwrites some of its values, which gets far
// more files past the readers. Whatever they accept must then be safe to race on.

#include <fuzzer/FuzzedDataProvider.h>

#include "client/content/balancing/json_reader.h"
#include "platform/base/log.h"
#include "tests/simulation/races/scripted_race.h"

using namespace tandor;
using namespace tandor::sim;
using namespace tandor::sim::test;

namespace {

constexpr int RACE_TICKS = 1500;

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

std::string Mutated(const std::string& text, FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRemainingBytesAsString();
    Json file = Json::Parse(text);
    for (int change = 0; change < 8 && input.remaining_bytes() > 0; ++change) file = WithOneValueChanged(file, input);
    return file.ToString();
}

void Use(const BalancingTexts& texts) {
    for (const auto& [type, priority] : JsonReader::GetCardPriorities(Json::Parse(texts.cardPriorities)))
        priority.CalculatePriority(2, 1, 255, 100);
    JsonReader::SpeedToKilometersPerHour(1, JsonReader::GetDrivonAttributes(texts.drivonsAttributes));

    const RaceAssets assets = RaceAssets::FromTexts(texts);
    for (const CardData& card : assets.Cards().CardDatas) card.Description();
    ScriptedRace race({.players = {MakePlayer(CardsOfDeck("tek"), EFactionTypes::Tek),
                                   MakePlayer(CardsOfDeck("styler"), EFactionTypes::Boff)}},
                      assets);
    while (race.frame.Number() < RACE_TICKS) race.Step();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    FuzzedDataProvider input(data, size);
    BalancingTexts texts = ShippedTexts();
    std::string& file =
        *input.PickValueInArray({&texts.cards, &texts.cardEffects, &texts.decks, &texts.initialEffects,
                                 &texts.constants, &texts.slipstream, &texts.cardPriorities, &texts.drivonsAttributes});
    file = Mutated(file, input);
    try {
        Use(texts);
    } catch (const JsonError&) {
        // A format error is the right answer to a bad file.
    }
    return 0;
}
