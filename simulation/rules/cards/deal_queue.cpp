/*
 * Holds replacement deals back: AddQueue stores the frame in which a deal falls due, and DealIfDue
 * passes the player's first entry to Deal once that frame is reached.
 */
#include "simulation/rules/cards/deal_queue.h"

#include <algorithm>

#include "simulation/rules/cards/deck_rules.h"

namespace tandor::sim {
namespace {

ListView<CardDealingData> Queue(SimFrame& frame) {
    return frame.Resolve(frame.Singleton<PlayCardInfoContainer>().dealCardAtFrame);
}

}  // namespace

void AddQueue(SimFrame& frame, PlayerID player, int playedUniqueId) {
    int& due = GetDeck(frame, player).lastDealFrame;
    // Counting from the later of now and the last due frame spaces the deals out: with a delay of
    // D, two cards played in frame 100 are replaced in frames 100 + D and 100 + 2D.
    due = std::max(frame.Number(), due) + PlayCardInfoContainer::DealingFramesDelay;
    Queue(frame).Add(
        {.frameCheck = due, .frameRegistered = frame.Number(), .previousUniqueId = playedUniqueId, .playerId = player});
}

void DealIfDue(SimFrame& frame, const Deck& deck) {
    const auto queue = Queue(frame);
    const CardDealingData* oldest =
        queue.FindIf([&](const CardDealingData& deal) { return deal.playerId == deck.playerID; });
    if (!oldest || oldest->frameCheck > frame.Number()) return;

    // Copied out because RemoveAt takes away the entry behind `oldest` before Deal needs the
    // number.
    const int playedUniqueId = oldest->previousUniqueId;
    frame.Signal(&ISignalOnCardDealing::OnCardDealing, deck.playerID, deck);
    queue.RemoveAt(static_cast<int>(oldest - queue.begin()));
    Deal(frame, deck, playedUniqueId);
}

}  // namespace tandor::sim
