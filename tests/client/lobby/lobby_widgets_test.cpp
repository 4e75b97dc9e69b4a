/*
 * Covers small lobby widgets that share no state: the signal bars, the fading note on an arena
 * card, the rating of region pings and two text helpers. The widgets are built on the test canvas
 * with their parts wired by hand or by their layout, then read back by colour and text. The ping
 * rating is a plain function and needs no canvas.
 */
#include "client/kit/kit.h"
#include "client/lobby/arenas/arena_button.h"
#include "client/lobby/arenas/arena_item_tooltip_ui.h"
#include "client/lobby/navigation/network_signal_widget.h"
#include "client/lobby/navigation/region_signal.h"
#include "client/lobby/sprites/text_widgets.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using LobbyWidgets = UiTest;

TEST_F(LobbyWidgets, TheSignalLightsTheBarsUpToItsQualityAndNamesIt) {
    const auto widget = ui::Add<NetworkSignalWidget>(canvas, "Signal");
    for (int bar = 0; bar < 7; ++bar) widget->networkSignalBars.push_back(kit::Surface(widget, {}));
    widget->networkSignalText = kit::Text(widget, theme::Caption);

    // Quality is held to 0 to 6 and lights one bar more than its number: 3 lights four bars, 9
    // counts as 6 and lights all seven, and -1 counts as 0 and lights one. The rest must turn
    // grey, which matters because the same widget is used for every case and still has the bars of
    // the case before.
    constexpr Color LIT{1, 0, 0, 1}, GREY{0.5f, 0.5f, 0.5f, 1};
    const struct {
        int quality;
        const char* word;
        int lit;
    } cases[] = {{0, "No signal", 1},   {1, "Very bad", 2},   {3, "Regular", 4},    {4, "Good!", 5},
                 {5, "Very good!!", 6}, {6, "Excellent!", 7}, {9, "Excellent!", 7}, {-1, "No signal", 1}};
    for (const auto& [quality, word, lit] : cases) {
        SCOPED_TRACE(quality);
        widget->SetSignal(quality);
        EXPECT_EQ(widget->networkSignalText->Text(), word);
        for (int bar = 0; bar < 7; ++bar) EXPECT_EQ(widget->networkSignalBars[bar]->color, bar < lit ? LIT : GREY);
    }
}

// The note fades by the colours of its panel and its text, each as laid out, and is gone once it has faded.
TEST_F(LobbyWidgets, AnArenaCardsNoteFadesInOverItsBonusAndOutAgain) {
    const auto card = canvas->GetObject().AddChild("Card", [](Object& root) { BuildLayout(*root.Add<ArenaButton>()); });
    // The blocked background is switched off so that the pointer can reach the bonus.
    card->Get<ArenaButton>()->arenaBlockedBackground->SetActive(false);
    // The search takes in inactive objects, since the note starts out inactive.
    const auto note = canvas->GetObject().GetInChildren<ArenaItemTooltipUI>(Search::All);
    ASSERT_TRUE(note);
    const auto panel = note->GetObject().Get<ui::Shape>();
    const auto looks = [&] {
        return std::tuple{note->IsActiveAndEnabled(), panel->color, panel->border.color, note->textToShow->color};
    };
    // Each part's own colour is multiplied by white at the given alpha, so a panel that is
    // translucent by design ends at its own alpha and not at 1. At alpha 0 the note must be
    // inactive as well.
    const auto laidOut = [&](float alpha) {
        return std::tuple{alpha > 0, theme::Glass.color * WHITE.WithAlpha(alpha),
                          theme::Glass.border.color * WHITE.WithAlpha(alpha), theme::Text * WHITE.WithAlpha(alpha)};
    };
    EXPECT_EQ(looks(), laidOut(0));

    driver.Hover("Bonus");
    driver.Wait(note->animationTime + 0.1);
    EXPECT_EQ(looks(), laidOut(1));

    driver.MoveTo({4, 4});
    // Half the time out, the note must still be active and its panel somewhere between gone and
    // full. The full animation time waited afterwards more than covers the other half.
    driver.Wait(note->animationTime / 2);
    EXPECT_TRUE(note->IsActiveAndEnabled());
    EXPECT_GT(panel->color.a, 0);
    EXPECT_LT(panel->color.a, theme::Glass.color.a);
    driver.Wait(note->animationTime);
    EXPECT_EQ(looks(), laidOut(0));
}

// The smallest ping picks the band, and each band includes its upper limit: 401 to 600 is 1, 400
// is 2, 250 is 3, 150 is 4 and 100 is 5. Order in the list does not matter, and a ping of 0 counts
// as a real one.
TEST(RegionSignal, TheNearestRegionDecidesAndOneTooFarIsNoSignal) {
    const auto quality = [](std::vector<int> pings) {
        std::vector<RegionLatency> regions;
        for (const int ping : pings) regions.push_back({"r", ping});
        return RegionSignalQuality(regions, 600);
    };
    EXPECT_EQ(RegionSignalQuality(std::nullopt, 600), 0);
    EXPECT_EQ(quality({}), 0);
    EXPECT_EQ(quality({601, 900}), 0);
    EXPECT_EQ(quality({600}), 1);
    EXPECT_EQ(quality({401}), 1);
    EXPECT_EQ(quality({400}), 2);
    EXPECT_EQ(quality({250}), 3);
    EXPECT_EQ(quality({700, 151}), 3);
    EXPECT_EQ(quality({150}), 4);
    EXPECT_EQ(quality({100}), 5);
    EXPECT_EQ(quality({900, 51, 0}), 6);
    // The second argument is the limit: 120 is over 100 and gives 0, though under a limit of 600
    // it would rate at least 4.
    EXPECT_EQ(RegionSignalQuality(std::vector<RegionLatency>{{"r", 120}}, 100), 0);
}

TEST_F(LobbyWidgets, TextWidgetsRecolourAndRewriteTheirTextsAndTheSharedColourIsKeptAsGiven) {
    const auto coloring = ui::Add<TextColoring>(canvas, "Coloring");
    coloring->thisText = kit::Text(coloring, "GO", theme::Caption);
    coloring->ChangeColor(theme::Pink);
    EXPECT_EQ(coloring->thisText->color, theme::Pink);

    const auto shadowed = ui::Add<TextWithShadow>(canvas, "Shadowed");
    shadowed->text1 = kit::Text(shadowed, "old", theme::Title);
    shadowed->text2 = kit::Text(shadowed, "old", theme::Title);
    shadowed->ChangeText("<b>VS");
    EXPECT_EQ(shadowed->text1->Text(), "<b>VS");
    EXPECT_EQ(shadowed->text2->Text(), "<b>VS");

    // savedColor hands out a reference to one shared colour. It must still be clear here, so an
    // earlier write in the same process would fail this line.
    EXPECT_EQ(TextColorSaveData::savedColor(), CLEAR);
    const Color odd{0.1f, 0.2f, 0.3f, 0.4f};
    TextColorSaveData::savedColor() = odd;
    EXPECT_EQ(TextColorSaveData::savedColor(), odd);
}

}  // namespace
}  // namespace tandor::test
