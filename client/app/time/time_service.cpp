#include "client/app/time/time_service.h"

#include "platform/base/run_local.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

struct State {
    std::int64_t offsetSeconds = 0;
    Ref<IServerClock> serverClock;
    CancellationSource refreshing;
};

RunLocal<State> state;

Task<> RefreshEveryMinute(CancellationToken token) {
    while (true) {
        co_await Delay(TimeService::ONE_MINUTE_IN_SECONDS, token);
        if (!state->serverClock) co_return;
        TimeService::UpdateTime();
    }
}

}  // namespace

DateTime TimeService::Now() {
    return Time::Local().AddSeconds(static_cast<double>(state->offsetSeconds));
}

std::int64_t TimeService::NowLong() {
    return Time::Utc().UnixSeconds() + state->offsetSeconds;
}

Task<> TimeService::Init(Ref<IServerClock> owner) {
    state->serverClock = owner;
    co_await UpdateTime();

    // Every sign-in comes through here, and one timer is enough.
    state->refreshing.Cancel();
    RefreshEveryMinute(state->refreshing.Token());
}

Task<> TimeService::UpdateTime() {
    const std::int64_t reported = co_await state->serverClock->GetCurrentServerTime();

    // Going through the calendar keeps an absurd answer from overflowing the sums.
    const DateTime serverTime = DateTime::FromUnixSeconds(static_cast<double>(reported));
    state->offsetSeconds = serverTime.UnixSeconds() - Time::Utc().UnixSeconds();
}

}  // namespace tandor
