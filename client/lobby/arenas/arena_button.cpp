/*
 * Fills an arena's card from its catalog entry, and turns a press on the card into the choice of
 * that arena. SetArenaItemUI has to run first, because the press relies on the id and the blocked
 * state that it stores.
 */
#include "client/lobby/arenas/arena_button.h"

#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/lobby/arenas/arena_look.h"
#include "client/race/game_manager.h"
#include "platform/base/text.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void ArenaButton::SetArenaItemUI(ArenaCatalog& arenaData, bool isBlocked, bool isInSelectArenaScreen) {
    _arenaData = arenaData;
    _arenaId = arenaData.itemId;
    _isBlocked = isBlocked;
    arenaBlockedBackground->SetActive(isBlocked);

    const bool isFree = arenaData.FreeToPlay();
    for (const Ref<Object>& object : freeplayObjectsToHide) object->SetActive(!isFree);
    winAllRacesRewardValue_Text->SetText(ToText(arenaData.WinAllRacesReward()));
    entryFeeValue_Text->SetText(isFree ? "Freeplay" : Format("COST<sprite=0> {0}", arenaData.GetEntryFee()));
    description->SetLiteralText(arenaData.description);

    const ArenaLook look = ArenaLook::Of(arenaData);
    arenaName_Text->SetText(look.title);
    // A look without a colour leaves the present one in place.
    backgroundImage->color = look.color.value_or(backgroundImage->color);
    backgroundCard->sprite = look.background;
    isometricTrackImage->sprite = look.track;
    nameTrackImage->sprite = look.logo;

    winsAndLossesBar->SetActive(isInSelectArenaScreen);
    // No wins and no losses: the card shows the arena's rules here, not the standing of a run.
    if (isInSelectArenaScreen) winsAndLossesBar->Show(0, 0, arenaData.GetTournamentRules());
}

void ArenaButton::ArenaSelectedTriggered() {
    if (_isBlocked) return;

    ServiceLocator::Get<GameManager>()->SelectMap(_arenaId);
    ServiceLocator::Get<BackendCaches>()->SetArenaID(_arenaId);
    // Raised last, so that listeners find the game manager and the caches already set to this
    // arena.
    OnArenaItemSelected.Raise(_arenaId);
}

}  // namespace tandor
