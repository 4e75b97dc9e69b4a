/*
 * Checks digests, text encodings, secret boxes, Guid and Random, partly against fixed answers and
 * partly by undoing what was just done. Decoding, opening and parsing give a result that tests
 * false on bad input instead of a partial value. Random keeps a state shared by its static calls,
 * which is why its test seeds it first.
 */
#include "platform/base/crypto.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/base/guid.h"
#include "platform/base/random.h"

namespace tandor {
namespace {

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, EncodingsGoBothWaysAndRefuseMalformedText) {
    // The bits 11111011 11111111 split into sixes as 62, 63 and 60 after zero filling, so these
    // two bytes reach both characters in which the alphabets differ.
    EXPECT_EQ(ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(ToBase64("\xfb\xff", Base64Alphabet::UrlSafe), "-_8");
    EXPECT_EQ(FromBase64("+/8"), "\xfb\xff");
    EXPECT_EQ(FromBase64("-_8=", Base64Alphabet::UrlSafe), "\xfb\xff");
    EXPECT_EQ(FromBase64(""), "");
    EXPECT_EQ(FromHex("FBff"), "\xfb\xff");
    // In turn: the other alphabet's characters, six bits that cannot fill a byte, and text after
    // the padding.
    for (const char* bad : {"-_8=", "A", "QQ=x"}) EXPECT_FALSE(FromBase64(bad)) << bad;
    for (const char* bad : {"abc", "zz"}) EXPECT_FALSE(FromHex(bad)) << bad;
}

TEST(Crypto, ASecretBoxOpensOnlyIntactAndWithItsKey) {
    const std::string key = SecureRandomBytes(SECRET_BOX_KEY_BYTES);
    std::string box = SealSecretBox(key, "token");
    EXPECT_EQ(OpenSecretBox(key, box), "token");
    EXPECT_FALSE(OpenSecretBox(SecureRandomBytes(SECRET_BOX_KEY_BYTES), box));
    EXPECT_FALSE(OpenSecretBox(key, box.substr(0, 30)));
    // Flips one bit in place, so the checks that need the intact box have to come before it.
    box.back() ^= 1;
    EXPECT_FALSE(OpenSecretBox(key, box));
}

TEST(Guid, IsRandomAndHasTheUsualTextForm) {
    EXPECT_NE(Guid::New(), Guid::New());
    EXPECT_THAT(Guid::New().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // The first sixteen digits make 10 and the last sixteen 255; capitals are read although
    // ToString writes small letters.
    EXPECT_EQ(Guid::Parse("00000000-0000-000A-0000-0000000000ff"), (Guid{10, 255}));
    EXPECT_FALSE(Guid::Parse("00000000-0000-000A-0000-0000000000--"));
}

TEST(Random, CoversItsRangeAndRepeatsFromASeed) {
    std::set<int> drawn;
    Random::Seed(7);
    const float first = Random::Value();
    // The upper bound 2 is left out, so only three values can appear.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace tandor
