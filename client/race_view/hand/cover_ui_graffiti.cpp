#include "client/race_view/hand/cover_ui_graffiti.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/kit/kit.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/spectator/spectated_camera.h"
#include "client/race_view/spectator/spectator_camera_controller.h"
#include "simulation/model/events.h"

namespace tandor {

void CoverUIGraffiti::OnCreate() {
    RaceDispatcher().On<sim::EventCoverUI>().Subscribe(*this, &CoverUIGraffiti::OnCoverUITriggered);
    RaceDispatcher().On<sim::EventGameplayLoaded>().Subscribe(*this, &CoverUIGraffiti::OnGameplayLoaded);
    coverUI->SetActive(false);
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) StartRoutine(FollowSpectatedCamera());
}

// A racing player has no spectate service, and the registry says so.
void CoverUIGraffiti::OnGameplayLoaded() {
    _graffitiTargetPlayerRef = PlayersRefContainer::MainPlayerRef();
    ServiceLocator::TryOnService<SpectateService>(
        [this](const auto&) { _graffitiTargetPlayerRef = PlayersRefContainer::SpectatorInitialPlayerRef; });
}

// The view is made when the game starts, after the HUD; a spectator who came late hears no gameplay-loaded event.
Routine CoverUIGraffiti::FollowSpectatedCamera() {
    co_await WaitUntil([] { return static_cast<bool>(SpectatedCamera()); });
    SpectatedCamera()->EvtChangeBotCameraView.Subscribe(*this, &CoverUIGraffiti::SpectatorChangedTargetBot);
}

// Only the watched player's covers are remembered, so a racer covered while unwatched shows none when followed.
void CoverUIGraffiti::OnCoverUITriggered(const sim::EventCoverUI& event) {
    if (event.targetBot != _graffitiTargetPlayerRef) return;
    if (event.enable && !IsCovered(event.targetBot)) _playersWithCoveredUI.push_back(event.targetBot);
    if (!event.enable) std::erase(_playersWithCoveredUI, event.targetBot);
    coverUI->SetActive(event.enable);
}

void CoverUIGraffiti::SpectatorChangedTargetBot(sim::PlayerSlot player, BotView&) {
    _graffitiTargetPlayerRef = player;
    coverUI->SetActive(IsCovered(player));
}

bool CoverUIGraffiti::IsCovered(sim::PlayerSlot player) const {
    return std::ranges::count(_playersWithCoveredUI, player) > 0;
}

ui::Node<CoverUIGraffiti> AddCoverUIGraffiti(ui::Parent parent) {
    const auto graffiti = ui::Add<CoverUIGraffiti>(parent, "Graffiti").Fill().PassThrough();
    graffiti->coverUI = kit::Picture(graffiti, ui::Sprite::Load("art/ui/graffiti.svg"))
                            .At(ui::Anchor::Bottom)
                            .Size(1400, 560)
                            .GetObject();
    return graffiti;
}

}  // namespace tandor
