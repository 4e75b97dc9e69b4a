/*
 * Places the debug markers for a chosen card's reach each time the local racer's position changes.
 * The simulation measures a position along a lap, and the race path turns it into a point in the
 * scene. Move first puts the helper itself on the racer's lane, because the markers take their
 * sideways direction from the helper's rotation. Switching the visuals on or off also subscribes
 * or unsubscribes Move, so hidden markers are not worked out.
 */
#include "client/race_view/debug/bot_aoe_debug_helper.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/transform.h"
#include "platform/engine/render/material/material.h"
#include "platform/engine/render/material/shading.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

// Reaches for an effect value of 1, in units of the race's position. A ray with a value of 2
// reaches 40 units.
constexpr int RAY_REACH = 20;
constexpr int CONE_MIDDLE_REACH = 20;
constexpr int CONE_SIDE_REACH = 5;
/// The cone starts a tenth of its middle reach ahead of the racer, and fans out to the sides three quarters along it.
constexpr sim::Fixed CONE_START = sim::Fixed::FromRaw(6553);
// The multiplication comes first, since 3 / 4 on its own would be 0 in whole numbers.
constexpr sim::Fixed CONE_FAN = sim::Fixed::FromRaw(sim::Fixed::RAW_ONE * 3 / 4);

void Show(const BotAOEDebugHelper::AOEDebugHelper& pair, bool shown) {
    if (pair.back) pair.back->SetActive(shown);
    if (pair.front) pair.front->SetActive(shown);
}

}  // namespace

// Either service may be absent. Without the database no card is found, and without the race path
// Move returns early. A race path that is present must have at least one track path, as the first
// one is used.
void BotAOEDebugHelper::OnStart() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    _cardDatabase = balancing ? balancing->GetCardDatabase() : nullptr;
    _racePath = ServiceLocator::TryGet<RacePath>();
    _trackPath = _racePath ? &_racePath->TrackPaths().front() : nullptr;
    ToggleAOEVisuals(false);
}

void BotAOEDebugHelper::ToggleAOEVisuals(bool isOn) {
    if (isOn) {
        RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &BotAOEDebugHelper::Move);
    } else {
        RaceDispatcher().On<sim::EventBotPositionChanged>().Unsubscribe(*this, &BotAOEDebugHelper::Move);
    }
    for (const AOEDebugHelper& pair : aoeDebugHelpers) Show(pair, isOn);
}

void BotAOEDebugHelper::CardChanged(const std::string& cardName) {
    // Cleared before the search, so a failed search does not leave the former card chosen. If
    // several cards share a display name, the first one wins.
    cardId.clear();
    if (!_cardDatabase) return;
    for (const sim::CardData& card : _cardDatabase->CardDatas) {
        if (card.DisplayName == cardName) {
            cardId = card.Id;
            return;
        }
    }
}

// A length stays empty when there is no card or the card lacks that effect, and Move uses this to
// tell a ray from a cone.
BotAOEDebugHelper::Lengths BotAOEDebugHelper::ReachOf(const sim::CardData* card) const {
    Lengths lengths;
    if (!card) return lengths;
    if (const sim::CardEffectData* ray = card->GetEffectData(sim::EEffectTypeBehavior::AOERayEffect)) {
        lengths.ray = ray->Value * RAY_REACH;
    }
    if (const sim::CardEffectData* cone = card->GetEffectData(sim::EEffectTypeBehavior::AOEConeEffect)) {
        lengths.coneMiddle = cone->Value * CONE_MIDDLE_REACH;
        lengths.coneSide = cone->Value * CONE_SIDE_REACH;
    }
    return lengths;
}

Vec3 BotAOEDebugHelper::At(sim::Fixed along, sim::Fixed lap) const {
    // The share of the lap is applied to the path's own length, as the two are measured
    // differently. Position 50 of a lap of 200 is a quarter, which is 200 along a path of 800.
    return _trackPath->PointAt(_trackPath->Length() * (along / lap).AsFloat());
}

void BotAOEDebugHelper::Place(const Ref<Object>& marker, int lane, sim::Fixed along, sim::Fixed lap) const {
    if (!marker) return;
    // The sideways direction is the helper's, at the racer's position, even for a marker that lies
    // further on around a bend.
    const Vec3 sideways = GetTransform().Right() * (_racePath->DistanceBetweenLanes() * static_cast<float>(lane));
    marker->transform.SetPosition(At(along, lap) + UP + sideways);
}

void BotAOEDebugHelper::Move(const sim::EventBotPositionChanged& event) {
    if (event.bot.PlayerId != PlayersRefContainer::MainPlayerRef() || !_trackPath) return;

    const sim::Fixed lap = event.Transform.Position.MaxValue;
    const sim::Fixed position = event.Transform.Position.CurrentValue;
    const std::vector<int>& directions = _racePath->LaneDirection();
    const int laneIndex = event.Transform.Lane.CurrentValue.AsInt();
    // The table turns a lane index into steps to the side, with 0 on the race line itself. An
    // index outside the table falls back to 0.
    const int lane = laneIndex >= 0 && laneIndex < std::ssize(directions) ? directions[laneIndex] : 0;

    Transform& place = GetTransform();
    // The rotation must be set before the position and before any call to Place, since all of them
    // use the resulting Right().
    place.SetRotation(_trackPath->RotationAt(_trackPath->Length() * (position / lap).AsFloat()));
    place.SetPosition(At(position, lap) + UP + place.Right() * (_racePath->DistanceBetweenLanes() * lane));

    const sim::CardData* card = _cardDatabase ? _cardDatabase->GetCardData(std::string_view(cardId)) : nullptr;
    const Lengths reach = ReachOf(card);
    // The reach is measured from where the racer will be a tick later at its present speed.
    const sim::Fixed ahead = position + event.bot.Velocity.GetTotalSpeed();
    AOEDebugHelper& left = aoeDebugHelpers[LEFT];
    AOEDebugHelper& middle = aoeDebugHelpers[MIDDLE];
    AOEDebugHelper& right = aoeDebugHelpers[RIGHT];

    // A ray takes precedence if a card has both effects. With neither, the markers keep their last
    // places.
    if (reach.ray) {
        Place(middle.back, lane, ahead, lap);
        Place(middle.front, lane, ahead + *reach.ray, lap);
        Show(left, false);
        Show(right, false);
    } else if (reach.coneMiddle) {
        // For a value of 1 and a racer whose next position is 100, the cone starts at about 102
        // and its middle ends at 122. The sides start 15 further on, at 117, and are 5 long, so
        // all three lanes end level.
        const sim::Fixed start = ahead + CONE_START * *reach.coneMiddle;
        Place(middle.back, lane, start, lap);
        Place(middle.front, lane, start + *reach.coneMiddle, lap);
        const sim::Fixed fan = start + CONE_FAN * *reach.coneMiddle;
        Place(left.back, lane - 1, fan, lap);
        Place(left.front, lane - 1, fan + *reach.coneSide, lap);
        Place(right.back, lane + 1, fan, lap);
        Place(right.front, lane + 1, fan + *reach.coneSide, lap);
        // A ray shown earlier may have hidden the side markers.
        Show(left, true);
        Show(right, true);
    }
}

void AddAOEDebugMarkers(Object& scene) {
    const auto helper = scene.AddChild("AOEDebugMarkers")->Add<BotAOEDebugHelper>();
    const char* names[] = {"Left", "Middle", "Right"};
    // The loop index serves both the names and the helper's array, so the names must keep the
    // order of LEFT, MIDDLE and RIGHT. The markers are children of the scene and not of the
    // helper, which moves with the racer.
    for (int lane = 0; lane < 3; ++lane) {
        for (const bool front : {false, true}) {
            gfx::MeshBuilder shape;
            shape.Sphere(0.6f, 10);
            Object& marker = *scene.AddChild(std::string(names[lane]) + (front ? "Front" : "Back"));
            marker.Add<gfx::MeshRenderer>(
                shape.Build(), gfx::Material(gfx::shadings::Unlit(),
                                             {{"_Color", front ? Color::Hex(0xFF3D9A) : Color::Hex(0x2DE2F5)}}));
            (front ? helper->aoeDebugHelpers[lane].front : helper->aoeDebugHelpers[lane].back) = marker;
        }
    }
}

}  // namespace tandor
