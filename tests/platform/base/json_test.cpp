/*
 * Checks how described structs, enums and containers are written as JSON and read back. The
 * lenient reader converts types and ignores case and unknown keys, while the strict one refuses
 * all that and names its source. Failures surface as JsonError with an exact message. Deck, which
 * inherits from Owner, is the common subject, and its defaults show which fields a reader left
 * alone.
 */
#include "platform/base/json.h"

#include <map>

#include <gmock/gmock.h>

#include "platform/base/date_time.h"
#include "platform/base/guid.h"

namespace tandor {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

// The underlying byte sets the range 0 to 255 that the reader's error reports, and the gap before
// Rare tells a value from a position.
enum class Tier : std::uint8_t { Common, Rare = 4 };
BOOST_DESCRIBE_ENUM(Tier, Common, Rare)

struct Owner {
    std::optional<std::string> playerId;

    // Maps the member name to the key used in the text. Deck declares a table of the same name
    // that hides this one, yet both apply, each to the members of its own struct.
    static constexpr JsonKey JSON_KEYS[] = {{"playerId", "pi"}};
};
BOOST_DESCRIBE_STRUCT(Owner, (), (playerId))

struct Deck : Owner {
    std::string name = "starter";
    int slots = 8;
    float weight = 0;
    bool enabled = true;
    Tier tier = Tier::Common;
    std::optional<std::vector<int>> cards;
    OrderedMap<std::string, int> scores;

    static constexpr JsonKey JSON_KEYS[] = {{"cards", "dcd"}};
};
BOOST_DESCRIBE_STRUCT(Deck, (Owner), (name, slots, weight, enabled, tier, cards, scores))

template <class T>
struct Envelope {
    int errorCode = 0;
    std::optional<T> data;

    // Sits inside the class because Envelope is a template, so that each instantiation is
    // described.
    BOOST_DESCRIBE_CLASS(Envelope, (), (errorCode, data), (), ())
};

TEST(Json, TheTwoWritersDifferOnlyInWhatIsNotSet) {
    Deck deck;
    deck.weight = 0.1f;
    deck.tier = Tier::Rare;
    // Deliberately not in alphabetical order: the output must keep the order of insertion.
    deck.scores = {{"z", 1}, {"a", 2}};
    EXPECT_EQ(WriteJson(deck), R"({"pi":null,"name":"starter","slots":8,"weight":0.1,"enabled":true,"tier":4,)"
                               R"("dcd":null,"scores":{"z":1,"a":2}})");
    // An unset text becomes an empty text and an unset list an empty list; no key is dropped.
    EXPECT_EQ(WriteJsonWithoutNulls(deck), R"({"pi":"","name":"starter","slots":8,"weight":0.1,"enabled":true,)"
                                           R"("tier":4,"dcd":[],"scores":{"z":1,"a":2}})");
    // The byte FF is not valid UTF-8 and is written as the replacement character U+FFFD, three
    // bytes long.
    EXPECT_EQ(Json("a\"\n\xff").ToString(), "\"a\\\"\\n\xEF\xBF\xBD\"");
}

TEST(Json, TheLenientReaderBendsKeysAndTypes) {
    const auto reply = ReadJson<Envelope<Deck>>(R"({"extra": [1], "Data": {"PI": 17, "NAME": "loose", "name": null,
        "weight": "2.5", "enabled": "False", "tier": "rare", "dcd": ["3", 4.0], "scores": {"z": 1, "a": 2, "z": 3}}})");
    const Deck& deck = reply.data.value();
    EXPECT_EQ(deck.playerId, "17");
    // NAME and name are the same field here, so the later null overwrites "loose" and leaves an
    // empty text.
    EXPECT_EQ(deck.name, "");
    // The input has no slots, so the default stays.
    EXPECT_EQ(deck.slots, 8);
    EXPECT_EQ(deck.weight, 2.5f);
    EXPECT_FALSE(deck.enabled);
    EXPECT_EQ(deck.tier, Tier::Rare);
    EXPECT_THAT(*deck.cards, ElementsAre(3, 4));
    // A repeated key keeps its first place but takes its last value, hence z comes first with 3.
    EXPECT_THAT(deck.scores, ElementsAre(Pair("z", 3), Pair("a", 2)));

    // A null in a list of records is no record, where a null text or number is still an entry.
    const auto decks = ReadJson<std::vector<Deck>>(R"([null, {"name": "kept"}, null])");
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks.front().name, "kept");
    EXPECT_EQ(ReadJson<std::vector<std::shared_ptr<Deck>>>("[null]").size(), 0u);
    EXPECT_THAT(ReadJson<std::vector<std::string>>(R"([null, "a"])"), ElementsAre("", "a"));
}

TEST(Json, ErrorsGiveKindAndPlaceButNeverTheInput) {
    // The unusual words in the inputs, such as token and secret, must not turn up in a message.
    // That is why the bad entry in scores is given as scores[0] and not by its key. The explicit
    // lengths 15 and 4 keep the zero bytes in the strings, which must count as malformed text and
    // not as its end.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Unexpected end of JSON at line 1, column 1"},
        {"{\n \"token\" x", "Malformed JSON at line 2, column 10"},
        {"{} {}", "Malformed JSON at line 1, column 4"},
        {std::string{"{\"a\":1}\0{\"b\":2}", 15}, "Malformed JSON at line 1, column 8"},
        {std::string{"{}\n\0", 4}, "Malformed JSON at line 2, column 1"},
        {std::string(100'000, '['), "JSON nested deeper than 64"},
        {"null", "Expected an object, found null"},
        {R"({"slots": null})", "Expected a whole number at slots, found null"},
        {R"({"slots": 1.5})", "Expected a whole number at slots, found a number"},
        {R"({"weight": 1e39})", "Expected a number within range at weight, found a number"},
        {R"({"weight": "nan"})", "Expected a number within range at weight, found a text"},
        {R"({"tier": 256})", "Expected a whole number from 0 to 255 at tier, found a number"},
        {R"({"tier": "secret"})", "Expected one of Common, Rare at tier, found a text"},
        {R"({"dcd": [1, {}]})", "Expected a whole number at dcd[1], found an object"},
        {R"({"scores": {"secret": "secret"}})", "Expected a whole number at scores[0], found a text"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ReadJson<Deck>(text); }, ThrowsMessage<JsonError>(StrEq(message)));
    }
}

TEST(Json, TheStrictReaderNamesTheFileAndTheField) {
    // Unlike above, the key z of a map is named in the path. An enum is accepted by name only, so
    // 4 fails here although it is the value of Rare.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{}, {"Name": "x"}])", "decks.json: Unknown field [1].Name"},
        {R"([{"slots": "8"}])", "decks.json: Expected a whole number at [0].slots, found a text"},
        {R"([{"name": null}])", "decks.json: Expected a text at [0].name, found null"},
        {R"([{}, null])", "decks.json: Expected an object at [1], found null"},
        {R"([{"tier": 4}])", "decks.json: Expected one of Common, Rare at [0].tier, found a number"},
        {R"([{"scores": {"z": true}}])", "decks.json: Expected a whole number at [0].scores.z, found a boolean"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ReadStrictJson<std::vector<Deck>>(text, "decks.json"); },
                    ThrowsMessage<JsonError>(StrEq(message)));
    }
}

TEST(Json, ValuesOfEveryOtherKindComeBackAsTheyWent) {
    // Reads back as the exact type that was written, so == also catches lost precision.
    const auto roundTrip = [](auto value) { return ReadJson<decltype(value)>(WriteJson(value)) == value; };
    EXPECT_TRUE(roundTrip(std::numeric_limits<std::int64_t>::min() + 1));
    EXPECT_TRUE(roundTrip(std::array{16777215.0f, 1e-9f, -7.3f}));
    // JSON keys are text, so the number -3 has to survive as a key.
    EXPECT_TRUE(roundTrip(std::map<int, std::vector<bool>>{{-3, {true, false}}}));
    EXPECT_TRUE(roundTrip(Guid::New()));
    EXPECT_TRUE(roundTrip(DateTime::FromUnixSeconds(1e9)));
    EXPECT_TRUE(roundTrip(Json::Object({{"b", Json::Array({1, "x", nullptr})}, {"a", 0.5}})));
    EXPECT_EQ(ReadJson<std::shared_ptr<Deck>>(R"({"slots": 2})")->slots, 2);
}

TEST(Json, AtFindsOnlyWhatIsThereAndIntegersAreTold) {
    const Json value = Json::Parse(R"({"count": 3, "share": 3.0, "big": 18446744073709551615, "list": [7]})");
    EXPECT_EQ(value.At("count"), Json(3));
    EXPECT_EQ(value.At("list").At(0), Json(7));
    EXPECT_THROW(value.At("Count"), JsonError);
    EXPECT_THROW(value.At("list").At(1), JsonError);
    EXPECT_THROW(value.At("count").At(0), JsonError);
    EXPECT_TRUE(value.At("count").IsInteger());
    EXPECT_FALSE(value.At("share").IsInteger());
    // This is 2^64 - 1, too large for a signed 64-bit integer.
    EXPECT_FALSE(value.At("big").IsInteger());
    EXPECT_FALSE(value.At("list").IsInteger());
}

TEST(Json, AValueCanBeReplacedByItsOwnMember) {
    Json value = Json::Parse(R"({"data": {"list": [1]}})");
    // The source lies inside the value being overwritten, so it must outlive the old content
    // during the assignment.
    value = value["data"];
    // The member holds the value as it was before the call; otherwise the object would contain
    // itself.
    EXPECT_EQ(value.Set("self", value).ToString(), R"({"list":[1],"self":{"list":[1]}})");
    // Unlike At, the brackets yield null for what is not there, even for a text key on a list.
    EXPECT_TRUE(value["list"]["missing"]["deeper"].IsNull());
}

}  // namespace
}  // namespace tandor
