/*
 * Feeds tagged text to the parser and checks both the plain text and the styled runs that come
 * out.
 */
#include "platform/engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace tandor {
namespace {

TEST(RichText, ShowsEverythingThatIsNotATag) {
    // Valid tags vanish, even closing tags without an opening one, while tags with unknown or
    // out-of-range values stay visible as typed. Invalid UTF-8 becomes replacement characters.
    const std::pair<std::string, std::string> cases[] = {
        {"OPENS IN <b><color=white>02h</b>", "OPENS IN 02h"},
        {"1<uppercase>st é</uppercase> place", "1ST É place"},
        {R"(a<sprite=0><sprite name=Stun><sprite="S" name="Burn Immunity"><sprite="S" index=0>b)", "ab"},
        {"</b></color></size></uppercase>x", "x"},
        {"1 < 2 <<b>3> <> <b", "1 < 2 <3> <> <b"},
        {"<i><color=nope><color=#12345><color=#-12345>", "<i><color=nope><color=#12345><color=#-12345>"},
        {"<size=nan><size=-1><size=1e9><sprite><sprite=-1>", "<size=nan><size=-1><size=1e9><sprite><sprite=-1>"},
        {"€🚀", "€🚀"},
        {"\xC0\x80 \xED\xA0\x80 \xE2\x82", "�� ��� ��"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(PlainText(rich), plain);
        // Escaping must survive a round trip, except where bytes were replaced and cannot come
        // back.
        if (plain.find("�") == std::string::npos) EXPECT_EQ(PlainText(EscapeRichText(rich)), rich);
    }
}

TEST(RichText, ClosingATagRestoresTheOneAroundIt) {
    // Tags may close out of order: </color> comes after <size> opened, so "c" is red again yet
    // keeps size 12.5. Hex 80 is an alpha of 128.
    const auto runs = ParseRichText("<color=red><b>a<color=#00FF0080><size=12.5>b</color></b>c</size></color>d");

    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].color, runs[0].color);
    EXPECT_EQ(runs[2].size, 12.5f);
    EXPECT_FALSE(runs[2].bold || runs[3].color || runs[3].size);
}

}  // namespace
}  // namespace tandor
