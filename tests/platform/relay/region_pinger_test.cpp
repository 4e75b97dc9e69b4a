/*
 * Checks that RegionPinger reports a region's round trip as long as one of its pings is answered,
 * and reports it unreached when none is. A fake network picks the pings to drop by their stamp and
 * answers the others after a fixed time on a manual clock, which it shares with the pinger.
 */
#include "platform/relay/region_pinger.h"

#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "platform/relay/wire.h"

namespace tandor::relay::test {
namespace {

/// A region that answers each ping after a fixed round trip, but for the pings it loses.
class LossyRegion final : public Network {
public:
    LossyRegion(Clock& clock, std::set<std::uint32_t> lost) : _clock(clock), _lost(std::move(lost)) {}

    std::unique_ptr<Connection> Connect(const Address&) override { return std::make_unique<Link>(*this); }
    std::unique_ptr<Listener> Listen(const std::string&, int) override { return nullptr; }

    static constexpr double ROUND_TRIP_SECONDS = 0.05;

private:
    struct Link final : Connection {
        explicit Link(LossyRegion& region) : region(region) {}

        void Pump() override {}
        LinkState State() const override { return LinkState::Open; }
        CloseReason Reason() const override { return CloseReason::None; }
        // The answer is not sent now but queued with the time it falls due; a lost stamp queues
        // nothing, so the sender just hears silence.
        void Send(Channel, ByteSpan message) override {
            const auto ping = std::get<wire::Ping>(wire::Decode(message));
            if (!region._lost.contains(ping.stamp)) {
                answers.push_back({region._clock.Seconds() + ROUND_TRIP_SECONDS, ping.stamp});
            }
        }
        std::optional<Bytes> Receive() override {
            // Looking at the front is enough: with the same round trip for all, answers fall due
            // in the order they were queued.
            if (answers.empty() || answers.front().first > region._clock.Seconds()) return std::nullopt;
            const std::uint32_t stamp = answers.front().second;
            answers.pop_front();
            return wire::Encode(wire::Pong{stamp});
        }
        void Close() override {}
        double RoundTripSeconds() const override { return ROUND_TRIP_SECONDS; }

        LossyRegion& region;
        std::deque<std::pair<double, std::uint32_t>> answers;
    };

    Clock& _clock;
    std::set<std::uint32_t> _lost;
};

TEST(RegionPinger, ALostPingLeavesTheOtherAttemptsTheirTime) {
    // A round trip of 0.05 s gives 50 ms. Stamps 1 to 3 are dropped in turn, and only losing all
    // three leaves the region unreached.
    const struct {
        std::set<std::uint32_t> lost;
        int pingMs;
    } cases[] = {
        {{}, 50},
        {{1}, 50},
        {{1, 2}, 50},
        {{1, 2, 3}, RegionPing::UNREACHED_MS},
    };
    for (const auto& each : cases) {
        ManualClock clock;
        LossyRegion region(clock, each.lost);
        RegionPinger pinger(region, clock);
        std::optional<std::vector<RegionPing>> result;
        ASSERT_TRUE(pinger.Ping({{"eu", "127.0.0.1", 1}}));
        while (!(result = pinger.TakeCompleted())) std::this_thread::yield();
        ASSERT_EQ(result->size(), 1u);
        // The tolerance of 1 ms absorbs rounding to whole milliseconds.
        EXPECT_NEAR(result->front().pingMs, each.pingMs, 1) << each.lost.size() << " lost";
    }
}

}  // namespace
}  // namespace tandor::relay::test
