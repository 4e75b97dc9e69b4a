/*
 * Turns the boost pads placed in a scene into the records that the simulation reads.
 * BakeSpeedBoostPads lets each pad fill one record: its two ends are projected onto the race line
 * and converted to whole track units, and its lane follows from where it starts. The scene must
 * already hold a RacePath, and the RuntimeConfig must be registered with its map set.
 */
#include "client/race_view/track/speed_boost_pad.h"

#include "client/app/service_locator.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/log.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/setup/runtime_config.h"

namespace tandor {
namespace {

const BezierPath& TrackPath() {
    return Scenes::Find<RacePath>()->RaceLine();
}

}  // namespace

void SpeedBoostPad::SetSpeedBoostPad(sim::SpeedModifierPad& record) const {
    const float start = TrackPath().ClosestDistance(startPoint->transform.Position());
    const float end = TrackPath().ClosestDistance(endPoint->transform.Position());
    record = {.Id = GetObject().name,
              .mapId = ServiceLocator::Get<sim::RuntimeConfig>()->Map.Id,
              .lane = CalculateLane(TrackPath().PointAt(start)),
              .startPoint = CalculateSimulationLogicPosition(start),
              .endPoint = CalculateSimulationLogicPosition(end),
              .effectValue = effectValue};
    DebugBakedSpeedBoostPad(record);
}

int SpeedBoostPad::CalculateSimulationLogicPosition(float distance) const {
    // The cast drops the fraction, so a distance just short of a unit falls into the unit before
    // it.
    return static_cast<int>(distance / TrackPath().Length() * RacePath::LAP_UNITS);
}

std::uint8_t SpeedBoostPad::CalculateLane(Vec3 pointOnPath) const {
    if (glm::distance(pointOnPath, startPoint->transform.Position()) < laneOffsetDistance) return 1;
    // The pad faces left, so a race line behind it means that it lies on the left, in lane 0.
    return glm::dot(GetTransform().Forward(), pointOnPath - GetTransform().Position()) < 0 ? 0 : 2;
}

void SpeedBoostPad::DebugBakedSpeedBoostPad(const sim::SpeedModifierPad& record) const {
    Log::Info("Baked SpeedModifierPad {0}: Map Id={1}, Lane={2}, Start={3}, End={4}, Effect={5}", GetObject().name,
              record.mapId, int{record.lane}, record.startPoint.AsInt(), record.endPoint.AsInt(),
              record.effectValue.AsFloat());
}

std::vector<sim::SpeedModifierPad> BakeSpeedBoostPads() {
    std::vector<sim::SpeedModifierPad> records;
    // The reference from emplace_back is filled before the next one can move the records.
    for (const auto& pad : Scenes::FindAll<SpeedBoostPad>()) pad->SetSpeedBoostPad(records.emplace_back());
    return records;
}

}  // namespace tandor
