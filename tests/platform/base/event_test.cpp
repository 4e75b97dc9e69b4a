/*
 * Checks that Ref notices the end of a Tracked object and that Event copes with listeners that
 * come and go, even during Raise. Counter serves as the listener, and its sum shows how often it
 * was reached.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

struct Counter : Tracked {
    int sum = 0;

    void Add(int amount) { sum += amount; }
    void AddOne() { ++sum; }
};

TEST(Ref, ThrowsRatherThanTouchFreedMemory) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    ref->AddOne();

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->AddOne(), NullReference);
    EXPECT_THROW(Ref<Counter>()->AddOne(), NullReference);
}

TEST(Event, AMethodIsSubscribedOnceAndEndsWithItsOwner) {
    Event<int> event;
    auto counter = std::make_unique<Counter>();
    event.Subscribe(*counter, &Counter::Add);
    event.Subscribe(*counter, &Counter::Add);
    event.Subscribe(*counter, &Counter::AddOne);
    // Adds 10 once, despite the double subscription, and 1 from AddOne, which ignores the
    // argument. The second raise adds only 1, giving 12.
    event.Raise(10);
    event.Unsubscribe(*counter, &Counter::Add);
    event.Raise(10);
    EXPECT_EQ(counter->sum, 12);

    counter.reset();
    event.Raise(10);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, SurvivesWhateverItsListenersDo) {
    test::AllowLoggedException("careless");
    auto event = std::make_unique<Event<>>();
    Counter meddler, removed, added, last;
    // Being subscribed first, this runs before the others. The raise under way must then skip
    // removed, leave out added and still reach last, although the event itself is gone and an
    // exception was thrown.
    event->Subscribe(meddler, [&] {
        event->Unsubscribe(meddler);
        event->Unsubscribe(removed);
        event->Subscribe(added, &Counter::AddOne);
        event.reset();
        throw std::runtime_error("careless");
    });
    event->Subscribe(removed, &Counter::AddOne);
    event->Subscribe(last, &Counter::AddOne);

    event->Raise();
    EXPECT_EQ(removed.sum, 0);
    EXPECT_EQ(added.sum, 0);
    EXPECT_EQ(last.sum, 1);
}

}  // namespace
}  // namespace tandor
