#include "client/race_view/hand/cover_ui_graffiti.h"

#include "client/kit/kit.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "simulation/model/events.h"

namespace tandor {

void CoverUIGraffiti::OnCreate() {
    RaceDispatcher().On<sim::EventCoverUI>().Subscribe(*this, &CoverUIGraffiti::OnCoverUITriggered);
    coverUI->SetActive(false);
}

void CoverUIGraffiti::OnCoverUITriggered(const sim::EventCoverUI& event) {
    if (event.targetBot == PlayersRefContainer::MainPlayerRef()) coverUI->SetActive(event.enable);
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
