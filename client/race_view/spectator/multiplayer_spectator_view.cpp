#include "client/race_view/spectator/multiplayer_spectator_view.h"

namespace tandor {

void BuildMultiplayerSpectatorView(Object& root) {
    root.Add<MultiplayerSpectatorView>();
}

}  // namespace tandor
