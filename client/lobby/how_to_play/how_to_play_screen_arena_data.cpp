/*
 * Fills one arena's card from its catalogue entry, first the amounts and the bar, then the name,
 * colour and pictures that ArenaLook picks for it.
 */
#include "client/lobby/how_to_play/how_to_play_screen_arena_data.h"

#include "client/app/service_locator.h"
#include "client/backend/backend_caches.h"
#include "client/lobby/arenas/arena_look.h"
#include "platform/base/text.h"

namespace tandor {

void HowToPlayScreenArenaData::Init(const std::string& arenaId) {
    const auto arena = ServiceLocator::Get<BackendCaches>()->TryGetArenaCatalog(arenaId);
    if (!arena) return;

    // The catalogue gives even a free arena a fee, which nobody pays.
    const int fee = arena->FreeToPlay() ? 0 : arena->GetEntryFee();
    entryFeeValue_Text->SetText(Format("<color=#637381>COST</color> <sprite=0> {0}", fee));
    _entryFeeValueExtraTextValue->SetText(ToText(fee));
    _winOneRaceValueExtraTextValue->SetText(ToText(arena->GetTournamentWinReward()));
    _winAllRacesExtraTextTitle->SetText(Format("WIN {0} RACES = BONUS", arena->GetTournamentRules().w));
    // The same reward goes to two labels, the badge on the picture and the row at the bottom, so
    // both must change together.
    winAllRacesRewardValue_Text->SetText(ToText(arena->WinAllRacesReward()));
    _winAllRacesExtraTextValue->SetText(ToText(arena->WinAllRacesReward()));
    // The card explains the rules and follows no run, so the bar starts with no wins and no
    // losses.
    winsAndLossesBar->Show(0, 0, arena->GetTournamentRules());

    const ArenaLook look = ArenaLook::Of(*arena);
    arenaName_Text->SetText(look.title);
    // An arena without a colour of its own gets opaque red.
    backgroundImage->color = look.color.value_or(Color{1, 0, 0, 1});
    isometricTrackImage->sprite = look.track;
    nameTrackImage->sprite = look.logo;
}

}  // namespace tandor
