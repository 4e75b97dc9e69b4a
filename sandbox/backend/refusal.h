#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace tandor::sandbox {

/// The `errorCode` of a backend reply. The client acts on 109, 134, 136 and 1100; the rest only need to differ.
enum class ErrorCode {
    NotSignedIn = 10,
    BadCredentials = 11,
    WrongPlayer = 12,
    NotFound = 20,
    NotAllowed = 21,
    TooMany = 22,   ///< The player has as many of the thing as are kept.
    TooLarge = 23,  ///< Bigger than a client ever sends.
    NoTournament = 91,
    TournamentRunning = 92,
    NoRace = 95,
    RaceOpen = 96,
    RaceClosed = 97,
    BadRaceKey = 98,
    RaceNotOver = 99,
    NoPayment = 107,
    TooFewTokens = 108,
    UnusedPayment = 109,
    BadTransaction = 110,
    BadStoreReceipt = 120,
    NoLiveEvent = 134,
    LiveEventTaken = 135,
    LiveEventNotReady = 136,
    BadTicket = 1100,
};

/// Thrown by a backend operation to undo its work and answer HTTP 200 with an error code.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode errorCode, const std::string& description) : runtime_error(description), code(errorCode) {}

    ErrorCode code;
};

/// Refuses unless the condition holds. Players may be shown the description.
inline void Require(bool condition, ErrorCode code, const std::string& description) {
    if (!condition) throw Refusal(code, description);
}

/// Refuses when a search found nothing.
template <class T>
T Found(std::optional<T> found, ErrorCode code, const std::string& description) {
    if (!found) throw Refusal(code, description);
    return std::move(*found);
}

}  // namespace tandor::sandbox
