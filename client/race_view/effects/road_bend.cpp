#include "client/race_view/effects/road_bend.h"

#include "client/app/service_locator.h"
#include "client/race_view/track/race_path.h"
#include "platform/base/text.h"

namespace tandor {
namespace {

/// How far a racer may get between two frames, in world units, and how finely that is searched.
constexpr float SEARCH_REACH = 24;
constexpr float SEARCH_STEP = 1;

}  // namespace

void BendAlongTheRoad(Object& root, std::string_view grower, std::string_view prefix) {
    const auto bend = root.Add<RoadBend>();
    bend->grower = root.Find(grower);
    for (int number = 1;; ++number) {
        const Ref<Object> node = root.Find(Format("{0}{1}", prefix, number));
        if (!node) break;
        bend->pieces.push_back({node, root.transform.InverseTransformPoint(node->transform.Position())});
    }
}

// A full search of the race line is long, so after the first frame only the stretch around the last answer is searched.
float RoadBend::DistanceAlong(Vec3 point) {
    const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
    if (!_distance) return *(_distance = line.ClosestDistance(point));

    float closest = *_distance, leastGap = INFINITY;
    for (float distance = *_distance - SEARCH_REACH; distance <= *_distance + SEARCH_REACH; distance += SEARCH_STEP) {
        const float gap = glm::distance(point, line.PointAt(distance));
        if (gap < leastGap) std::tie(closest, leastGap) = std::pair(distance, gap);
    }
    return *(_distance = closest);
}

void RoadBend::OnLateUpdate() {
    if (!ServiceLocator::ContainsInstanceOf<RacePath>()) return;
    const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
    const Vec3 origin = GetObject().transform.Position();
    const float start = DistanceAlong(origin);
    const Pose road = line.PoseAt(start);
    const Vec3 fromLine = origin - road.position;
    const Vec2 aside{glm::dot(fromLine, road.rotation * RIGHT), glm::dot(fromLine, road.rotation * UP)};

    const float growth = grower->transform.localScale.z;
    for (const Piece& piece : pieces) {
        const Pose there = line.PoseAt(start + piece.rest.z * growth);
        Transform& place = piece.node->transform;
        place.SetPosition(there * Vec3{aside.x + piece.rest.x, aside.y + piece.rest.y, 0});
        place.SetRotation(there.rotation);
    }
}

}  // namespace tandor
