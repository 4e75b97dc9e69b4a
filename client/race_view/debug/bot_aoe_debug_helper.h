#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/sim/values/fixed.h"

namespace tandor {

namespace sim {
struct CardData;
struct CardDatabase;
struct EventBotPositionChanged;
}  // namespace sim
class BezierPath;
class RacePath;

/// Shows where the area effect of a chosen card would reach ahead of the local racer: a back and a front marker on its
/// lane, and for a cone also on the lanes to either side. The developer tools switch it and choose the card.
class BotAOEDebugHelper : public Component {
public:
    /// The two ends of the reach on one lane.
    struct AOEDebugHelper {
        Ref<Object> front;
        Ref<Object> back;
    };

    static constexpr int LEFT = 0, MIDDLE = 1, RIGHT = 2;

    /// The left neighbour lane, the racer's lane, the right neighbour lane.
    std::array<AOEDebugHelper, 3> aoeDebugHelpers;
    /// The `Id` of the card whose reach is shown.
    std::string cardId = "disruptor";

    void ToggleAOEVisuals(bool isOn);
    /// By the card's display name. A name that no card has leaves none chosen, and the markers stay where they are.
    void CardChanged(const std::string& cardName);

protected:
    void OnStart() override;

private:
    /// In track units of the race's position.
    struct Lengths {
        std::optional<sim::Fixed> ray;
        std::optional<sim::Fixed> coneMiddle;
        std::optional<sim::Fixed> coneSide;
    };

    Lengths ReachOf(const sim::CardData* card) const;
    void Move(const sim::EventBotPositionChanged& event);
    /// The point of the race line at `along`, of a lap that is `lap` long.
    Vec3 At(sim::Fixed along, sim::Fixed lap) const;
    void Place(const Ref<Object>& marker, int lane, sim::Fixed along, sim::Fixed lap) const;

    const BezierPath* _trackPath = nullptr;
    Ref<RacePath> _racePath;
    const sim::CardDatabase* _cardDatabase = nullptr;
};

/// The helper and its six markers, in a race scene.
void AddAOEDebugMarkers(Object& scene);

}  // namespace tandor
