/*
 * Adapts the common racer start-up to an AI driver: the racer is listed as an opponent first, then
 * put into the basic avatar, and painted last.
 */
#include "client/race_view/racers/ai_bot_view.h"

#include "client/app/service_locator.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race_view/racers/bot_material_manager.h"

namespace tandor {

void AIBotView::Init(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) {
    BotView::Init(runtimePlayer, fromReconnection);
    // Has to follow the base call, which chooses the avatar whose meshes are painted here.
    ServiceLocator::Get<BotMaterialManager>()->SetAIBotMaterial(*this);
}

void AIBotView::SetPlayersRefs() {
    PlayersRefContainer::AddOpponentPlayerRef(PlayerRef(), true);
    ServiceLocator::Get<AIWinRateController>()->CheckHardModeActivation();
}

void AIBotView::SetBotAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) {
    WearAvatar(AVATAR_BASIC);
    BotView::SetBotAvatar(runtimePlayer, fromReconnection);
}

}  // namespace tandor
