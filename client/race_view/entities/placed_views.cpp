/*
 * Places the views of things that stay put, each from its entity's data in the predicted frame at
 * the moment the entity is instantiated. A trap also plays its sound and marks its other lanes,
 * and an obstacle waits for its entity's destruction to leave debris. Pips register with a
 * manager, which then refreshes them every frame.
 */
#include "client/race_view/entities/placed_views.h"

#include "client/race/running/sim_runner.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/records/track_objects.h"

namespace tandor {

void ObstacleView::OnEntityInstantiated(const sim::SimFrame& frame) {
    const auto& obstacle = frame.Get<sim::Obstacle>(Entity());
    SetPose(GetTransform(), Track().Placement(obstacle.NormalizedPosition, frame.Resolve(obstacle.Lanes)[0]));

    // An obstacle that only goes with its scene, or with the application, leaves nothing.
    Link().OnEntityDestroyed.Subscribe(*this, [this](sim::SimGame&) { LeaveDebris(); });
}

void ObstacleView::LeaveDebris() {
    // The debris is an object of its own that copies the obstacle's pose, so it does not depend on
    // the view that it replaces.
    const auto debris = Object::Create("ObstacleDestruction", obstacleDestructionViewTemplate);
    SetPose(debris->transform, {GetTransform().Position(), GetTransform().Rotation()});
}

void TrapView::OnEntityInstantiated(const sim::SimFrame& frame) {
    const auto& trap = frame.Get<sim::Trap>(Entity());
    SetPose(GetTransform(), Track().Placement(trap.NormalizedPosition, trap.MainLane));
    audioSource->PlayOneShot(clip);

    for (const std::uint8_t lane : frame.Resolve(trap.Lanes)) {
        // The view already shows the main lane. A trap in lanes 0, 1 and 2 with main lane 1 gets
        // markers in 0 and 2.
        if (lane == trap.MainLane || !singleLaneTemplate) continue;
        const auto marker = GetObject().AddChild("Lane", singleLaneTemplate);
        SetPose(marker->transform, Track().Placement(trap.NormalizedPosition, lane));
    }
}

void PulsePipeView::OnEntityInstantiated(const sim::SimFrame& frame) {
    const auto pips = frame.Resolve(frame.Singleton<sim::GameplayState>().pulsePipsData);
    // Whether a pip can be picked up is kept in a separate record, found through the entity that
    // the pip refers to. Its handle is stored for later frames. Without a record the pip is
    // neither placed nor registered.
    if (const auto* data = pips.Find(frame.Get<sim::PulsePipe>(Entity()).EntityRef)) _pipDataRef = *data;
    const auto* pip = frame.Find<sim::PulsePipData>(_pipDataRef);
    if (!pip) return;

    const Pose place = Track().Placement(pip->normalizedPosition, pip->lane);
    SetPose(GetTransform(), {place.position + UP * yDisplacmentRatio, place.rotation});
    ServiceLocator::Get<PulsePipViewManager>()->Register(*this);
}

void PulsePipeView::UpdateView(const sim::SimFrame& frame) {
    const auto* pip = frame.Find<sim::PulsePipData>(_pipDataRef);
    // Acts on a change only. If the record is gone, the pip stays as it was.
    if (pip && pip->isActive != GetObject().IsActiveSelf()) SetActive(pip->isActive);
}

void PulsePipViewManager::Register(PulsePipeView& view) {
    // Drops the views that have been destroyed since, so the list does not grow with every pip of
    // a race.
    std::erase_if(_pulsePips, [](const Ref<PulsePipeView>& pip) { return !pip; });
    _pulsePips.emplace_back(view);
}

void PulsePipViewManager::OnLateUpdate() {
    const auto game = SimRunner::DefaultGame();
    if (!game) return;
    for (const auto& pip : _pulsePips) {
        if (pip) pip->UpdateView(game->Predicted());
    }
}

void TekScrapMetalView::OnEntityInstantiated(const sim::SimFrame& frame) {
    const auto& scrap = frame.Get<sim::TekScrapMetal>(Entity());
    SetPose(GetTransform(), Track().Placement(scrap.NormalizedPosition, scrap.Lane));
}

}  // namespace tandor
