#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace tandor {

struct RaceData;
struct TournamentData;

/// What stands between the player and their next race in the selected arena; nothing, when all are false.
struct CheckContinueWithTournamentData {
    bool needsToPayFee = false;
    bool thereIsARaceOnGoing = false;
    /// Only with `needsToPayFee`.
    bool isOutOfCoins = false;
    /// A stale race was closed just now: reload the tournament and check again.
    bool raceWasQuit = false;

    bool operator==(const CheckContinueWithTournamentData&) const = default;
};

/// Decides whether the player may race in the selected arena, and pays its entry fee.
class BETournamentManager : public Component {
public:
    using CheckCallback = Callback<const CheckContinueWithTournamentData&>;
    /// Whether the player may go on, a message, and whether the fee was paid just now.
    using PaymentCallback = Callback<bool, const std::string&, bool>;

    Event<> replayMatch;
    Event<> webGlPageCloseAttempt;
    /// The check found a race of the player's still open in a player-versus-player arena.
    static Event<>& OpponentStillRacing();

    /// Fetches the race's content first. Answers exactly once.
    Task<> CheckIfCanContinueWithTournament(CheckCallback finishCheckCallback);

    /// One payment at a time. Answers exactly once: with (false, message, true) when the fee was paid but the new
    /// tournament could not be read.
    void PayFee(PaymentCallback paymentCallback);

    static bool IsOutOfCoins();
    static bool CanPayFee();

    // For the page that hosts the browser build, which calls them by name.
    void ReplayMatch() const { replayMatch.Raise(); }
    void WebGlPageCloseAttempt() const { webGlPageCloseAttempt.Raise(); }

    static Task<> CheckAddressables();
    static Task<> CheckTrackDownloaded(TournamentData tournament);
    static Task<> CheckDrivonDownloaded();

protected:
    void OnCreate() override;

private:
    static Task<CheckContinueWithTournamentData> CheckTournament();
    static Task<CheckContinueWithTournamentData> SettleOpenRace(std::string arenaId, RaceData race);

    Task<> PayFeeSuccessCallback(std::string message);
    void PayFeeFailCallback(const std::string& message);
    PaymentCallback EndPayment();

    PaymentCallback _paymentCallback;
};

}  // namespace tandor
