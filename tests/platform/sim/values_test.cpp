/*
 * Pins down the exact results of the small value types that a simulation is built from:
 * fixed-point numbers, random draws, short UTF-16 strings and bit sets. The tests need no frame
 * and stand alone, and they mostly probe the edges, such as rounding, overflow, empty ranges and
 * malformed text. Many expected values are raw units or single bytes, because a result that is off
 * by one bit is enough to change a checksum.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "platform/sim/sim_bit_stream.h"
#include "platform/sim/values/bit_set.h"
#include "platform/sim/values/frame_rng.h"
#include "platform/sim/values/handles.h"
#include "platform/sim/values/qstring64.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

TEST(Fixed, ProductsRoundDownAndQuotientsTowardsZero) {
    const auto raw = Fixed::FromRaw;
    // Half of 3 raw units is 1.5 and becomes 1, and half of -3 is -1.5 and becomes -2, as products
    // round down. Division of -3 by 2 drops the fraction instead and gives -1.
    EXPECT_EQ(raw(3) * 0.5_fx, raw(1));
    EXPECT_EQ(raw(-3) * 0.5_fx, raw(-2));
    EXPECT_EQ(raw(-3) / 2, raw(-1));
    EXPECT_EQ((-0.5_fx).AsInt(), -1);
    EXPECT_EQ(Fixed(5) / 0, 0);
    // One is 65536 raw units, so -0.1 is -6553.6 and loses its fraction towards zero.
    EXPECT_EQ(Fixed::FromFloat(-0.1f), raw(-6553));
    EXPECT_EQ(0.01_fx, raw(655));
    static_assert(!std::is_convertible_v<float, Fixed> && !std::is_convertible_v<Fixed, float>);
    static_assert(!std::is_convertible_v<int, PlayerSlot> && !std::is_convertible_v<PlayerSlot, int>);
}

TEST(Fixed, LargeValuesKeepTheirPrecisionOrWrap) {
    const Fixed highest = Fixed::FromRaw(std::numeric_limits<std::int64_t>::max());
    const Fixed lowest = highest + Fixed::FromRaw(1);
    // The raw factors are about 6.5e10 each, and their product exceeds 64 bits before it is scaled
    // back. The result fits, so the step between must be wider.
    EXPECT_EQ(Fixed(1'000'000) * 1'000'000 / 1'000, Fixed(1'000'000'000));
    EXPECT_EQ(lowest.Raw(), std::numeric_limits<std::int64_t>::min());
    // The lowest value has no positive counterpart, so negating it wraps back to itself, and
    // dividing by -1 must do the same, where a plain integer division would be undefined.
    EXPECT_EQ(-lowest, lowest);
    EXPECT_EQ(lowest / -1, lowest);
    // Too large a float stops at the highest value, and one that is not a number becomes 0.
    EXPECT_EQ(Fixed::FromFloat(1e30f), highest);
    EXPECT_EQ(Fixed::FromFloat(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Fixed, BoxesThatTouchOverlap) {
    // Each box reaches 1 from its centre, so these two meet only in the corner at 1, -1. That
    // counts as an overlap, while a gap of 0.01 does not.
    EXPECT_TRUE(BoxIntersectsBox({0, 0}, {1, 1}, {2, -2}, {1, 1}));
    EXPECT_FALSE(BoxIntersectsBox({0, 0}, {1, 1}, {2.01_fx, 0}, {1, 1}));
    EXPECT_FALSE(BoxIntersectsBox({0, 0}, {1, 1}, {0, -2.01_fx}, {1, 1}));
}

TEST(FrameRng, DrawsFillTheirRangeAndAnEmptyRangeDrawsNothing) {
    RngState state = RngState::Seeded(1);
    FrameRng rng(state);
    std::set<int> wholes;
    std::set<int> quarters;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded, so 2 never comes up. A draw without bounds stays below 1,
        // so four times it never reaches 4.
        wholes.insert(rng.Next(-1, 2));
        quarters.insert((rng.Next() * 4).AsInt());
    }
    EXPECT_THAT(wholes, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(quarters, testing::ElementsAre(0, 1, 2, 3));

    const auto before = state.Position;
    EXPECT_EQ(rng.Next(4, 4), 4);
    EXPECT_EQ(state.Position, before);
    // A range with a single value still uses up a draw, unlike an empty one. Changing either would
    // shift all later draws.
    rng.Next(0, 1);
    EXPECT_NE(state.Position, before);
}

TEST(FrameRng, AShuffleFollowsItsDrawsAndMovesEveryElement) {
    RngState state = RngState::Seeded(1);
    std::vector<Fixed> script{1, 0, 0};
    std::vector list{0, 1, 2, 3};
    // The script stands in for the random draws. The list fits swaps of each place with a later
    // one: 1 picks the last, giving 3, 1, 2, 0, and each 0 picks the next, giving 3, 2, 1, 0 and
    // then 3, 2, 0, 1.
    Shuffle(list, FrameRng(state, &script));
    EXPECT_THAT(list, testing::ElementsAre(3, 2, 0, 1));

    for (int round = 0; round < 50; ++round) {
        list = {0, 1, 2, 3};
        Shuffle(list, FrameRng(state));
        for (int i = 0; i < 4; ++i) EXPECT_NE(list[i], i);
    }
}

TEST(QString64, HoldsThirtyOneCodeUnits) {
    // The three characters take 1, 1 and 2 code units, which with 27 letters makes 31. Bytes or
    // characters would give other counts.
    const std::string mixed = "é€😀" + std::string(27, 'x');
    EXPECT_EQ(QString64(mixed).Length(), 31);
    EXPECT_EQ(QString64(mixed).ToString(), mixed);
    EXPECT_FALSE(QString64::CanHold(mixed + "x"));
    EXPECT_THROW(QString64(mixed + "x"), std::invalid_argument);
    EXPECT_LT(QString64("B").CompareOrdinal("a"), 0);

    const tandor::test::LogCapture log;
    // The last character needs units 31 and 32. Cutting between them would leave half a pair, so
    // it goes as a whole and 30 remain.
    EXPECT_EQ(QString64::Cut(std::string(30, 'x') + "😀").Length(), 30);
    EXPECT_EQ(log.Count("was cut"), 1);
}

TEST(QString64, ComparesWithRawUnitsAndConvertsAListInOrder) {
    const std::uint8_t ab[] = {'a', 0, 'b', 0};
    // The second unit is 0x0100, whose first byte is below 'b' though the unit is above it. A
    // comparison byte by byte would get this one wrong.
    const std::uint8_t aPlusAHighUnit[] = {'a', 0, 0, 1};
    EXPECT_EQ(QString64("ab").CompareOrdinal(ab, 4), 0);
    EXPECT_GT(QString64("ab").CompareOrdinal(ab, 2), 0);
    // Three bytes hold one whole unit and a half. The half does not count as a 'b', so the longer
    // text is still the greater one.
    EXPECT_GT(QString64("ab").CompareOrdinal(ab, 3), 0);
    EXPECT_LT(QString64("a").CompareOrdinal(ab, 4), 0);
    EXPECT_LT(QString64("ab").CompareOrdinal(aPlusAHighUnit, 4), 0);
    EXPECT_EQ(QString64("").CompareOrdinal(ab, 0), 0);

    const std::vector<std::string> texts{"b", "", "é"};
    EXPECT_EQ(QString64Extension::ToQString64(texts), (std::vector<QString64>{"b", "", "é"}));
    const std::vector<std::string> tooLong{"a", std::string(32, 'x')};
    EXPECT_THROW(QString64Extension::ToQString64(tooLong), std::invalid_argument);
}

TEST(BitSet, IsMadeFromExactlyItsWords) {
    // Bit 0 is the lowest of the word, so 0b100101 sets bits 0, 2 and 5.
    const std::uint64_t word[] = {0b100101};
    const BitSet6 set = BitSet6::FromArray(word);
    std::vector<bool> bits;
    for (int bit = 0; bit < BitSet6::Length; ++bit) bits.push_back(set.IsSet(bit));
    EXPECT_EQ(bits, (std::vector<bool>{true, false, true, false, false, true}));
    const std::uint64_t twoWords[] = {1, 2};
    EXPECT_THROW(BitSet6::FromArray(twoWords), std::invalid_argument);
    EXPECT_THROW(BitSet6::FromArray({}), std::invalid_argument);
}

TEST(QString64, EachMalformedSequenceBecomesOneReplacementPerByteAsElsewhereInThePlatform) {
    const std::string ffdf = "\uFFFD";
    const std::pair<std::string, std::string> cases[] = {
        {"\xC0\xAF", ffdf + ffdf},               // An overlong "/".
        {std::string{"\xC0\x80"}, ffdf + ffdf},  // An overlong NUL.
        {"\xE0\x80\xAF", ffdf + ffdf + ffdf},    // Overlong in three bytes.
        {"\xED\xBF\xBF", ffdf + ffdf + ffdf},    // A lone low surrogate.
        {"\xED\xA0\x80"
         "A",
         ffdf + ffdf + ffdf + "A"},                       // A high surrogate does not take the next letter.
        {"\xF4\x90\x80\x80", ffdf + ffdf + ffdf + ffdf},  // Beyond U+10FFFF.
        {"a\xE2\x82", "a" + ffdf + ffdf},                 // Cut short.
        {"\x80x", ffdf + "x"},                            // A stray continuation.
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},         // A pair is kept.
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(QString64(text).ToString(), expected) << testing::PrintToString(text);
    }

    // Read from a record, half of a pair reads as one replacement and leaves the next unit be.
    const Bytes halves{6, 0, 0x00, 0xD8, 'A', 0, 0x00, 0xDC};
    // The first two bytes give the length in bytes, 6, so three units follow: 0xD800, 'A' and
    // 0xDC00.
    SimBitStream stream(halves);
    QString64 read;
    read.Serialize(stream);
    EXPECT_EQ(read.ToString(), ffdf + "A" + ffdf);
}

}  // namespace
}  // namespace tandor::sim::test
