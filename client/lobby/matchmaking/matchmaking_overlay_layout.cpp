#include "client/kit/kit.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"

namespace tandor {

void BuildLayout(MatchmakingOverlay& overlay) {
    const auto body = kit::Dialog(overlay, "MATCHMAKING");
    kit::Text(body, "This client cannot race other players yet.", theme::Body.Centered());
    kit::SecondaryButton(body, "BACK").OnClick(overlay, &MatchmakingOverlay::CloseScreen);
}

}  // namespace tandor
