/*
 * Gives each kind of client event a C++ type over the JSON record that GameEvent holds. ToJson
 * returns that record and not the private fields, so a field added here is reported only if its
 * constructor also puts it into the event id or the own keys. An event restored with FromJson is a
 * plain GameEvent and has none of these getters. Arena purchases and matchmaking share base
 * classes whose protected constructors leave creation to the derived kinds.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "client/accounts/store/purchase.h"
#include "client/accounts/store/shop_tabs.h"
#include "client/analytics/events/game_event.h"
#include "client/analytics/race/race_statistics.h"

// Every event that the client reports, each built from what it tells and read back through its properties. Durations
// are in seconds, and pings in milliseconds.

namespace tandor {

/// The race that an event belongs to.
struct RaceIdentity {
    // All three ids are plain strings in an aggregate, so positional initialization depends on
    // this order and the compiler cannot notice a swap.
    std::string arenaId;
    std::string tournamentId;
    std::string raceId;
};

class FirstScreenShownEvent : public DesignGameEvent {
public:
    FirstScreenShownEvent();
};

class ScreenOpenedEvent : public DesignGameEvent {
public:
    explicit ScreenOpenedEvent(std::string_view screenName);
    const std::string& ScreenName() const { return _screenName; }

private:
    std::string _screenName;
};

// Keeps the reason beside the screen's name, whereas ScreenOpenedEvent needs the name alone.
class FailedToShowScreenEvent : public DesignGameEvent {
public:
    FailedToShowScreenEvent(std::string_view screenName, std::string_view error);
    const std::string& ScreenName() const { return _screenName; }
    const std::string& Error() const { return _error; }

private:
    std::string _screenName;
    std::string _error;
};

class ButtonClickedEvent : public DesignGameEvent {
public:
    ButtonClickedEvent(std::string_view screenName, std::string_view itemName);
    const std::string& ScreenName() const { return _screenName; }
    const std::string& ItemName() const { return _itemName; }

private:
    std::string _screenName;
    std::string _itemName;
};

// Takes the tab as an enum value, so a caller cannot pass free text as it can for a screen name.
class ShopOpenEvent : public DesignGameEvent {
public:
    explicit ShopOpenEvent(ShopTabs openedTab);
    ShopTabs OpenedTab() const { return _openedTab; }

private:
    ShopTabs _openedTab;
};

// Has no field for a cause, unlike FailedToShowScreenEvent, so a reader learns only that the
// opening failed.
class ShopOpenFailedEvent : public DesignGameEvent {
public:
    ShopOpenFailedEvent();
};

class BundleOddsOpenedEvent : public DesignGameEvent {
public:
    BundleOddsOpenedEvent();
};

class PaymentStartedEvent : public DesignGameEvent {
public:
    explicit PaymentStartedEvent(std::string_view sku);
    const std::string& Sku() const { return _sku; }

private:
    std::string _sku;
};

// Holds a whole Purchase, where PaymentStartedEvent has just the SKU. The getter returns a
// reference into the event, which must outlive any use of it.
class PaymentFinishedEvent : public DesignGameEvent {
public:
    explicit PaymentFinishedEvent(const Purchase& purchase);
    const Purchase& FinishedPurchase() const { return _purchase; }

private:
    Purchase _purchase;
};

class RestorePurchaseStartedEvent : public DesignGameEvent {
public:
    explicit RestorePurchaseStartedEvent(std::string_view sku);
    const std::string& Sku() const { return _sku; }

private:
    std::string _sku;
};

// The SKU is the one property shared with RestorePurchaseStartedEvent, so it is what ties an end
// to its start. The error is a plain string, not an optional, so IsSuccessful is the property that
// tells the outcome.
class RestorePurchaseFinishedEvent : public DesignGameEvent {
public:
    RestorePurchaseFinishedEvent(std::string_view sku, bool isSuccessful, std::string_view error);
    const std::string& Sku() const { return _sku; }
    bool IsSuccessful() const { return _isSuccessful; }
    const std::string& Error() const { return _error; }

private:
    std::string _sku;
    bool _isSuccessful;
    std::string _error;
};

class NativeStoreInitializationFailedEvent : public DesignGameEvent {
public:
    explicit NativeStoreInitializationFailedEvent(std::string_view error);
    const std::string& Error() const { return _error; }

private:
    std::string _error;
};

class LoginStartedEvent : public DesignGameEvent {
public:
    explicit LoginStartedEvent(std::string_view platform);
    const std::string& Platform() const { return _platform; }

private:
    std::string _platform;
};

// One type covers both outcomes through a flag, while an arena purchase has separate types for
// done and failed.
class LoginFinishedEvent : public DesignGameEvent {
public:
    LoginFinishedEvent(std::string_view platform, bool success);
    const std::string& Platform() const { return _platform; }
    bool Success() const { return _success; }

private:
    std::string _platform;
    bool _success;
};

class LogOutEvent : public DesignGameEvent {
public:
    LogOutEvent();
};

/// A step of an arena's purchase: its id is the arena's and the step's.
class ArenaPurchaseEvent : public DesignGameEvent {
public:
    const std::string& ArenaId() const { return _arenaId; }

protected:
    // Protected, so the step is always worded by a derived class. It is not kept as a property:
    // code that holds only this base finds the step in the event id.
    ArenaPurchaseEvent(std::string_view arenaId, std::string_view step);

private:
    std::string _arenaId;
};

class ArenaPurchaseStartedEvent : public ArenaPurchaseEvent {
public:
    // The literal goes into the event id, so rewording it changes the id under which this step is
    // reported.
    explicit ArenaPurchaseStartedEvent(std::string_view arenaId) : ArenaPurchaseEvent(arenaId, "started") {}
};

class ArenaPurchaseConfirmedEvent : public ArenaPurchaseEvent {
public:
    explicit ArenaPurchaseConfirmedEvent(std::string_view arenaId) : ArenaPurchaseEvent(arenaId, "confirmed") {}
};

class ArenaPurchaseDoneEvent : public ArenaPurchaseEvent {
public:
    explicit ArenaPurchaseDoneEvent(std::string_view arenaId) : ArenaPurchaseEvent(arenaId, "done") {}
};

class ArenaPurchaseFailedEvent : public ArenaPurchaseEvent {
public:
    explicit ArenaPurchaseFailedEvent(std::string_view arenaId) : ArenaPurchaseEvent(arenaId, "failed") {}
};

/// A step of the matchmaking in an arena, told with the local racer.
class MatchmakingEvent : public DesignGameEvent {
public:
    // An empty optional differs from a bot id that is an empty string, so test for presence before
    // reading the text.
    const std::optional<std::string>& BotId() const { return _botId; }

protected:
    // The keys have no default, so each derived kind must pass its own list, even an empty one.
    MatchmakingEvent(std::string_view arenaId, std::string_view step, std::optional<std::string> botId,
                     std::vector<JsonMember> keys);

private:
    std::optional<std::string> _botId;
};

class MatchmakingStartedEvent : public MatchmakingEvent {
public:
    MatchmakingStartedEvent(std::string_view arenaId, std::optional<std::string> botId);
};

// Finished does not mean paired: PairingSucceeded may be false here, while cancellation and errors
// have kinds of their own.
class MatchmakingFinishedEvent : public MatchmakingEvent {
public:
    // A double and a bool convert to each other silently, so swapping the last two arguments would
    // still compile.
    MatchmakingFinishedEvent(std::string_view arenaId, std::optional<std::string> botId, double duration,
                             bool pairingSucceeded);
    double Duration() const { return _duration; }
    bool PairingSucceeded() const { return _pairingSucceeded; }

private:
    double _duration;
    bool _pairingSucceeded;
};

class MatchmakingCanceledEvent : public MatchmakingEvent {
public:
    MatchmakingCanceledEvent(std::string_view arenaId, std::optional<std::string> botId, double duration);
    double Duration() const { return _duration; }

private:
    double _duration;
};

class MatchmakingErrorEvent : public MatchmakingEvent {
public:
    MatchmakingErrorEvent(std::string_view arenaId, std::optional<std::string> botId, double duration,
                          std::string_view message);
    double Duration() const { return _duration; }
    const std::string& Message() const { return _message; }

private:
    double _duration;
    std::string _message;
};

/// A step of one of the flows that bring the player into a race; `eventId` names the flow.
class ConnectionFlowEvent : public DesignGameEvent {
public:
    // Three string views in a row make the order the caller's duty. Flow() returns the property
    // kept here, while EventId() of the base reads the id from the JSON record.
    ConnectionFlowEvent(std::string_view eventId, std::string_view arenaId, std::string_view subEvent);
    const std::string& Flow() const { return _flow; }
    const std::string& ArenaId() const { return _arenaId; }
    const std::string& SubEvent() const { return _subEvent; }

private:
    std::string _flow;
    std::string _arenaId;
    std::string _subEvent;
};

class RaceStartedEvent : public DesignGameEvent {
public:
    RaceStartedEvent(const RaceIdentity& race, std::string_view deckId);
    const RaceIdentity& Race() const { return _race; }
    const std::string& DeckId() const { return _deckId; }

private:
    RaceIdentity _race;
    std::string _deckId;
};

// Takes the full statistics but has fields for only four of their figures; the rank comes
// separately. The collected pulses become a count, so their times and values cannot be read from
// the event.
class RaceFinishedEvent : public DesignGameEvent {
public:
    // RaceStatisticsProvider leaves RaceTime at 0 until OnRaceFinished, so statistics taken from
    // it earlier would give a race time of 0.
    RaceFinishedEvent(const RaceIdentity& race, int rank, const RaceStatistics& statistics);
    const RaceIdentity& Race() const { return _race; }
    int Rank() const { return _rank; }
    float TotalHealedHp() const { return _totalHealedHp; }
    int PulsesCollectedCount() const { return _pulsesCollectedCount; }
    float TotalDamageReceived() const { return _totalDamageReceived; }
    double RaceTime() const { return _raceTime; }

private:
    RaceIdentity _race;
    int _rank;
    float _totalHealedHp;
    int _pulsesCollectedCount;
    float _totalDamageReceived;
    double _raceTime;
};

// PingTracker answers 0 when it has no samples, so an average of 0 taken from there need not mean
// a fast connection.
class RaceAveragePingEvent : public DesignGameEvent {
public:
    RaceAveragePingEvent(const RaceIdentity& race, std::string_view region, int averagePing);
    const RaceIdentity& Race() const { return _race; }
    const std::string& Region() const { return _region; }
    int AveragePing() const { return _averagePing; }

private:
    RaceIdentity _race;
    std::string _region;
    int _averagePing;
};

// One event holds one percentile, so reporting both the 90th and the 95th takes two. Percentile 90
// with value 120 says that about 90% of the samples were at or below 120 ms.
class RacePingPercentileEvent : public DesignGameEvent {
public:
    // The int and the double convert to each other, so swapped arguments would pass the compiler
    // and report, say, percentile 120 with value 90.
    RacePingPercentileEvent(const RaceIdentity& race, std::string_view region, int percentile, double value);
    const RaceIdentity& Race() const { return _race; }
    const std::string& Region() const { return _region; }
    int Percentile() const { return _percentile; }
    double Value() const { return _value; }

private:
    RaceIdentity _race;
    std::string _region;
    int _percentile;
    double _value;
};

// LastLapTime in RaceStatistics is the matching figure: the length of a single lap, not the time
// since the start.
class RaceLapFinishedEvent : public DesignGameEvent {
public:
    RaceLapFinishedEvent(const RaceIdentity& race, int finishedLap, double lapTime);
    const RaceIdentity& Race() const { return _race; }
    int FinishedLap() const { return _finishedLap; }
    double LapTime() const { return _lapTime; }

private:
    RaceIdentity _race;
    int _finishedLap;
    double _lapTime;
};

// Carries the arena alone instead of a RaceIdentity, so two races in one arena cannot be told
// apart by its properties. The card id is text here but an int in CardCollectData, so that number
// must be converted first.
class CardUsedEvent : public DesignGameEvent {
public:
    CardUsedEvent(std::string_view arenaId, std::string_view cardId, int currentLap);
    const std::string& ArenaId() const { return _arenaId; }
    const std::string& CardId() const { return _cardId; }
    int CurrentLap() const { return _currentLap; }

private:
    std::string _arenaId;
    std::string _cardId;
    int _currentLap;
};

}  // namespace tandor
