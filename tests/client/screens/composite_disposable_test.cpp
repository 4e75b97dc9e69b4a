/*
 * Checks that a group of subscriptions disposes whatever it lets go of, leaves strangers alone and
 * keeps its order through removals. Copies of a Subscription share one state, so the test's own
 * handles reveal what the group did.
 */
#include <gtest/gtest.h>

#include "client/screens/events/subscription.h"

namespace tandor {
namespace {

TEST(CompositeDisposable, DisposesWhatItGivesUpAndNothingItNeverHeld) {
    const Subscription first;
    const Subscription second;
    const Subscription third;
    const Subscription stranger;
    CompositeDisposable all{first, second, third};
    EXPECT_EQ(all.Count(), 3u);

    EXPECT_TRUE(all.Remove(second));
    EXPECT_TRUE(second.IsDisposed());
    EXPECT_FALSE(all.Remove(second));
    EXPECT_FALSE(all.Remove(stranger));
    EXPECT_FALSE(stranger.IsDisposed());
    EXPECT_FALSE(all.Contains(second));
    EXPECT_TRUE(all.Contains(third));
    EXPECT_EQ(all.Count(), 2u);

    std::vector<Subscription> copy(4, stranger);
    all.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector{stranger, first, third, stranger}));
    // Two entries from index 3 would need five slots and the vector has four.
    EXPECT_THROW(all.CopyTo(copy, 3), std::out_of_range);

    // Clear disposes the contents but leaves the group usable, whereas after Dispose anything
    // added is disposed at once and not held.
    all.Clear();
    EXPECT_TRUE(first.IsDisposed() && third.IsDisposed());
    EXPECT_FALSE(all.IsDisposed());
    const Subscription kept;
    all.Add(kept);
    EXPECT_FALSE(kept.IsDisposed());

    all.Dispose();
    EXPECT_TRUE(all.IsDisposed());
    EXPECT_TRUE(kept.IsDisposed());
    EXPECT_EQ(all.Count(), 0u);
    const Subscription late;
    all.Add(late);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_FALSE(all.Contains(late));
    EXPECT_FALSE(all.Remove(late));
}

TEST(CompositeDisposable, ShrinkingAfterManyRemovalsKeepsTheRestInOrder) {
    // Sizing the vector this way constructs 100 separate subscriptions; filling it from one value
    // would make them all equal.
    const std::vector<Subscription> items(100);
    CompositeDisposable all(items);
    // Removes 0, 1, 2, then 4, 5, 6 and so on, leaving 3, 7, ... 99: 25 of 100.
    for (std::size_t i = 0; i < items.size(); i += 4) {
        for (std::size_t j = i; j < i + 3; ++j) EXPECT_TRUE(all.Remove(items[j]));
    }
    std::vector<Subscription> rest;
    for (std::size_t i = 3; i < items.size(); i += 4) rest.push_back(items[i]);
    EXPECT_EQ(std::vector(all.begin(), all.end()), rest);
    EXPECT_TRUE(std::ranges::none_of(rest, &Subscription::IsDisposed));
}

}  // namespace
}  // namespace tandor
