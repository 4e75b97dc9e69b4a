#include "tests/soak/monkey/dead_end_watch.h"

#include <gtest/gtest.h>

namespace tandor::test {
namespace {

constexpr DeadEndWatch::Limits LIMITS{.stillSeconds = 120, .unmovedSeconds = 300};

/// Looks once a second, from `from` up to `to` seconds, at a screen whose texts `texts` gives; returns the first
/// complaint and when it came.
std::optional<std::pair<double, std::string>> Watch(DeadEndWatch& watch, double from, double to,
                                                    const std::function<std::vector<std::string>(double)>& texts,
                                                    bool tappable) {
    for (double seconds = from; seconds <= to; seconds += 1) {
        if (auto complaint = watch.Look(seconds, texts(seconds), tappable)) return std::pair{seconds, *complaint};
    }
    return std::nullopt;
}

std::vector<std::string> Frozen(double) {
    return {"Connecting", "CANCEL"};
}

TEST(DeadEndWatch, TellsAScreenThatNeverChangesOnceAndAfterItsTime) {
    struct Case {
        bool tappable;
        double after;
        std::string what;
    };
    for (const Case& screen : {Case{false, 120, "offers nothing to tap and never changes"},
                               Case{true, 300, "never changes whatever is tapped or pressed"}}) {
        DeadEndWatch watch(LIMITS);
        const auto complaint = Watch(watch, 0, 1000, Frozen, screen.tappable);
        ASSERT_TRUE(complaint) << screen.what;
        EXPECT_EQ(complaint->first, screen.after);
        EXPECT_NE(complaint->second.find(screen.what), std::string::npos) << complaint->second;
        EXPECT_NE(complaint->second.find("Connecting | CANCEL"), std::string::npos) << complaint->second;
        // Told once: the watch starts afresh, and the same screen takes as long again.
        const auto again = Watch(watch, complaint->first + 1, 1000, Frozen, screen.tappable);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->first, 2 * screen.after);
    }
}

TEST(DeadEndWatch, LeavesAScreenThatMovesOrIsGivenANewChance) {
    DeadEndWatch watch(LIMITS);
    // A loading screen whose texts change, however slowly, is not a dead end.
    const auto loading = [](double seconds) {
        return std::vector<std::string>{"Loading", std::to_string(static_cast<int>(seconds) / 100) + " %"};
    };
    EXPECT_FALSE(Watch(watch, 0, 2000, loading, false));

    // A new start gives a still screen a new chance.
    DeadEndWatch restarted(LIMITS);
    EXPECT_FALSE(Watch(restarted, 0, 100, Frozen, false));
    restarted.Reset(100);
    EXPECT_FALSE(Watch(restarted, 101, 200, Frozen, false));
    EXPECT_TRUE(Watch(restarted, 201, 220, Frozen, false));

    // Something to tap turns up: the screen has the longer time from then.
    DeadEndWatch offered(LIMITS);
    EXPECT_FALSE(Watch(offered, 0, 100, Frozen, false));
    const auto complaint = Watch(offered, 101, 1000, Frozen, true);
    ASSERT_TRUE(complaint);
    EXPECT_EQ(complaint->first, 300);
}

TEST(DeadEndWatch, APopupThatComesAndGoesLeadsNowhereButOneThatChangesMoves) {
    // An alert for ten seconds in every minute, over a screen that stays as it is.
    const auto alerted = [](double seconds) {
        std::vector<std::string> texts = Frozen(seconds);
        if (static_cast<int>(seconds) % 60 >= 50) texts.insert(texts.end(), {"ERROR!", "Continue"});
        return texts;
    };
    DeadEndWatch watch(LIMITS);
    const auto complaint = Watch(watch, 0, 1000, alerted, true);
    ASSERT_TRUE(complaint);
    EXPECT_EQ(complaint->first, 300);

    // A search in front of the screen, whose clock runs.
    const auto searching = [](double seconds) {
        std::vector<std::string> texts = Frozen(seconds);
        texts.insert(texts.end(), {"FINDING AN OPPONENT", std::to_string(static_cast<int>(seconds)) + "s"});
        return texts;
    };
    DeadEndWatch search(LIMITS);
    EXPECT_FALSE(Watch(search, 0, 1000, searching, true));

    // A popup that leads to another screen behind it.
    DeadEndWatch led(LIMITS);
    EXPECT_FALSE(Watch(led, 0, 250, alerted, true));
    const auto elsewhere = [](double) { return std::vector<std::string>{"DECKS", "Back"}; };
    EXPECT_FALSE(Watch(led, 251, 500, elsewhere, true));
}

}  // namespace
}  // namespace tandor::test
