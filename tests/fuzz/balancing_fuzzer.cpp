// The input picks a balancing file, and then either is that file or overwrites some of its values, which gets far
// more files past the readers. The file takes the place of the shipped one as a download does: its reader runs on the
// shipped tuning. Whatever the readers accept must then be safe to race on.
//
// A file with values overwritten is the shipped file's values with those few changed in place, and put back once it
// has been read: the values that parsing its text would give, without copying or parsing the whole file each time.
//
// A race goes the same way for the same file, and costs as much as dozens of readings, so a file is raced once, and
// only one accepted file in RACE_SHARE is raced at all. Which ones is fixed by what names the file, its text or its
// changes, so that an input that crashes a race crashes it again on its own.

#include <set>
#include <utility>

#include <fuzzer/FuzzedDataProvider.h>

#include "client/content/balancing/json_reader.h"
#include "platform/base/log.h"
#include "tests/simulation/races/scripted_race.h"

using namespace tandor;
using namespace tandor::sim;
using namespace tandor::sim::test;

namespace {

constexpr int RACE_TICKS = 1500;
constexpr std::size_t RACE_SHARE = 64;

/// In the order in which the seeds of `./check fuzz` pick them.
enum class File { Cards, CardEffects, Decks, InitialEffects, Constants, Slipstream, CardPriorities, DrivonsAttributes };
constexpr File FILES[] = {File::Cards,     File::CardEffects, File::Decks,          File::InitialEffects,
                          File::Constants, File::Slipstream,  File::CardPriorities, File::DrivonsAttributes};

/// The shipped files, each read once, and the two racers. An input changes its file in place, and puts it back before
/// the next input.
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

    Json& operator[](File file) { return files[static_cast<int>(file)]; }
};

Shipped& TheShipped() {
    static Shipped shipped;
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

/// The shipped file with up to eight of its values overwritten, each one that the input picks by one index at each
/// level of the file. The old values come back when this goes.
class Changes {
public:
    Changes(File file, FuzzedDataProvider& input) : _file(TheShipped()[file]) {
        for (int change = 0; change < 8 && input.remaining_bytes() > 0; ++change) {
            Json* value = &_file;
            while (const std::size_t count = value->Items().size() + value->Members().size()) {
                const auto index = input.ConsumeIntegralInRange<std::size_t>(0, count - 1);
                value = &Element(*value, index);
                _places += std::to_string(index) + ' ';
            }
            _places += '\n';
            Json changed = AnyValue(input);
            // A file's text holds only UTF-8, which writing a text out makes of it.
            if (changed.IsText()) changed = Json::Parse(changed.ToString());
            _old.emplace_back(value, std::exchange(*value, std::move(changed)));
        }
    }

    ~Changes() {
        for (auto old = _old.rbegin(); old != _old.rend(); ++old) *old->first = std::move(old->second);
    }

    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

    const Json& Values() const { return _file; }
    /// The same changes give the same name.
    std::string Name() const {
        std::string name = _places;
        for (const auto& [value, old] : _old) name += value->ToString() + '\n';
        return name;
    }

private:
    /// The shipped files belong to the fuzzer, so their values may be written through what Json lends out to read.
    static Json& Element(Json& json, std::size_t index) {
        if (json.IsObject()) return const_cast<JsonMember&>(json.Members()[index]).value;
        return const_cast<Json&>(json.Items()[index]);
    }

    Json& _file;
    std::string _places;
    std::vector<std::pair<Json*, Json>> _old;
};

/// The race's tuning with the file in place of the shipped one. The files that no race reads give none.
///
/// A file is read into a copy of the shipped tuning. A list that is refused is left as it was, so the copy that a card,
/// deck or initial effect file was refused on is still the shipped tuning, and is kept for the next file: most changed
/// files are refused, and a copy costs more than reading most files. The constants and the slipstream are written value
/// by value, and what was written before a refusal stays.
std::optional<RaceAssets> Read(File file, const Json& json) {
    Shipped& shipped = TheShipped();
    if (file == File::CardPriorities) {
        for (const auto& [type, priority] : JsonReader::GetCardPriorities(json))
            priority.CalculatePriority(2, 1, 255, 100);
        return std::nullopt;
    }
    if (file == File::DrivonsAttributes) {
        JsonReader::SpeedToKilometersPerHour(1, JsonReader::GetDrivonAttributes(json));
        return std::nullopt;
    }

    // The shipped tuning, which no file has been read into yet.
    static std::optional<RaceAssets> unread;
    if (!unread) unread = ShippedAssets();
    try {
        switch (file) {
            case File::Cards: unread->CreateCardDatabase(json, shipped[File::CardEffects]); break;
            case File::CardEffects: unread->CreateCardDatabase(shipped[File::Cards], json); break;
            case File::Decks: unread->CreateDeckDatabase(json); break;
            case File::InitialEffects: unread->CreateInitialEffectsDatabase(json); break;
            case File::Constants: unread->UpdateConstants(json); break;
            default: unread->CreateSlipstreamDatabase(json); break;
        }
    } catch (const JsonError&) {
        if (file == File::Constants || file == File::Slipstream) unread.reset();
        throw;
    }
    RaceAssets assets = std::move(*unread);
    unread.reset();
    if (file == File::Cards || file == File::CardEffects) {
        for (const CardData& card : assets.Cards().CardDatas) card.Description();
    }
    return assets;
}

/// Once for each file of the share that is raced, which its name picks.
void Race(File file, std::string_view name, const RaceAssets& assets) {
    const std::size_t hash = std::hash<std::string_view>{}(name);
    if (hash % RACE_SHARE != 0) return;
    static std::set<std::pair<File, std::size_t>> raced;
    if (!raced.emplace(file, hash).second) return;

    ScriptedRace race({.players = TheShipped().players}, assets);
    while (race.frame.Number() < RACE_TICKS) race.Step();
}

/// None also for a file that is refused: a format error is the right answer to a bad file.
template <class Values>
std::optional<RaceAssets> ReadOrRefuse(File file, const Values& values) {
    try {
        return Read(file, values());
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    FuzzedDataProvider input(data, size);
    const File file = input.PickValueInArray(FILES);
    if (input.ConsumeBool()) {
        const std::string text = input.ConsumeRemainingBytesAsString();
        if (const auto assets = ReadOrRefuse(file, [&] { return Json::Parse(text); })) Race(file, text, *assets);
    } else {
        const Changes changes(file, input);
        if (const auto assets = ReadOrRefuse(file, [&]() -> const Json& { return changes.Values(); }))
            Race(file, changes.Name(), *assets);
    }
    return 0;
}
