/*
 * Lays out pips, lets racers collect them and brings them back later. Each pip is two entities: a
 * visual one, and a data one that holds its lane, its place and whether it can be collected;
 * `pulsePipsData` leads from the first to the second. Collecting only clears `isActive`, which is
 * what lets `CheckPipsRespawn` restore the pip when the timer from `InitializePulsePipsTimer` is
 * ready.
 */
#include "simulation/rules/track/pulse_pips.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/rules/collision_boxes.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/track/lane_objects.h"

namespace tandor::sim {
namespace {

constexpr int PICKUP_COOLDOWN_TICKS = 15;

/// In track units: far enough that nobody sees a pip appear.
constexpr int RESPAWN_CLEARANCE = 120;

// Each gap is the minimum plus a random extra, so the configured maximum bounds the extra and not
// the whole gap. With a minimum of 50 and draws of 10 and 20, the rows lie at 60 and 130. Rows
// stop at the end of the lap, even if fewer than `NUM_PULSE_PIPES` fit.
void ChoosePipsDistances(SimFrame& frame, const ListView<std::int32_t>& distances) {
    const GameConstantsDatabase& constants = frame.Constants();
    std::int64_t distance = 0;
    for (int i = 0; i < constants.NUM_PULSE_PIPES; ++i) {
        distance += constants.MIN_DISTANCE_BETWEEN_PIPES;
        distance += frame.Rng().Next(0, constants.MAX_DISTANCE_BETWEEN_PIPES);
        if (distance > constants.ARENA_SIZE) return;
        distances.Add(static_cast<std::int32_t>(distance));
    }
}

bool PipOverlapBoostPad(const SimFrame& frame, int distance, std::uint8_t lane) {
    for (const ActiveSpeedModifier& pad : frame.All<ActiveSpeedModifier>()) {
        // Both ends of the pad count as part of it.
        if (pad.lane == lane && pad.startPoint <= distance && distance <= pad.endPoint) return true;
    }
    return false;
}

void CreatePip(SimFrame& frame, int distance, std::uint8_t lane, std::uint8_t lap) {
    const EntityHandle visual = frame.Create({GameplayState::PULSEPIPE_PROTOTYPE});
    // The component stores its own entity's handle, so the entity has to exist before it is set.
    frame.Set(visual, PulsePipe{visual});
    const EntityHandle data = frame.Create();
    frame.Add(data, PulsePipData{.lane = lane,
                                 .lap = lap,
                                 .isActive = true,
                                 .PipEntityRef = visual,
                                 .normalizedPosition = NormalizePosition(frame, distance),
                                 .position = distance});
    frame.Resolve(frame.Singleton<GameplayState>().pulsePipsData).Set(visual, data);
}

bool IsNearARacer(const SimFrame& frame, const PulsePipData& pip) {
    for (const Bot& bot : frame.All<Bot>()) {
        if (Abs(BoxOf(frame, bot).center.X - pip.position) <= RESPAWN_CLEARANCE) return true;
    }
    return false;
}

}  // namespace

void PulsePipeCollisionSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    int& cooldownEnd =
        frame.Resolve(frame.Singleton<GameplayState>().botPulsePickupTime).GetOrAdd(bot.PlayerId.Index());
    // A pickup at tick 100 sets the end to 115. Ticks 101 to 115 are refused, and tick 116 is the
    // first that can collect again.
    if (bot.IsIncorporeal || cooldownEnd >= frame.Number()) return;

    const Box racer = BoxOf(frame, bot);
    for (PulsePipData& pip : frame.All<PulsePipData>()) {
        if (!pip.isActive || !racer.Overlaps({{pip.position, pip.lane}, CollisionExtents::PulsePipExtend})) continue;
        CreateEffectsForGameplayInput(frame, bot.PlayerId, CardIDsStatic::PULSE_PICKUP_ID);
        pip.isActive = false;
        cooldownEnd = frame.Number() + PICKUP_COOLDOWN_TICKS;
        // One pip per tick is the limit, even when the racer's box overlaps several.
        return;
    }
}

void CreatePulsePipes(SimFrame& frame, std::uint8_t lap) {
    FrameList<std::int32_t> distances;
    ChoosePipsDistances(frame, frame.Allocate(distances));
    const auto& track = frame.Tracks().GetTrackDetails(frame.Config().Map.Id);
    std::array<std::uint8_t, 256> laneNumbers;
    std::iota(laneNumbers.begin(), laneNumbers.end(), std::uint8_t{0});
    const std::span lanes(laneNumbers.data(), track.Lanes);
    // `row` is a view of the first entries of `lanes`, so every shuffle gives it new lanes without
    // repeats. With three lanes, two pips and a shuffle to 2, 0, 1, the row takes lanes 2 and 0.
    // The clamp keeps the view within the track's lanes.
    const std::span row = lanes.first(std::clamp<int>(track.PulsePipCount, 0, track.Lanes));
    for (const int distance : frame.Resolve(distances)) {
        Shuffle(lanes, frame.Rng());
        // A single pip on a boost pad drops the whole row, which is not drawn again.
        if (std::ranges::any_of(row, [&](std::uint8_t lane) { return PipOverlapBoostPad(frame, distance, lane); }))
            continue;
        for (const std::uint8_t lane : row) CreatePip(frame, distance, lane, lap);
    }
    // The list lives in the frame's memory, so it has to be given back once the rows are laid.
    frame.Free(distances);
}

void DestroyRemainingPulsePips(SimFrame& frame) {
    for (auto [entity, pip] : frame.Each<PulsePipe>()) frame.Destroy(entity);
}

void InitializePulsePipsTimer(SimFrame& frame) {
    frame.Singleton<GameplayState>().pipsRespawnTimer.Initialize(
        frame, frame.Constants().PULSE_PIPS_RESET_TIME_IN_SECONDS.AsInt());
}

void CheckPipsRespawn(SimFrame& frame) {
    TickTimer& timer = frame.Singleton<GameplayState>().pipsRespawnTimer;
    if (!timer.IsReady(frame)) return;

    for (PulsePipData& pip : frame.All<PulsePipData>()) {
        if (!pip.isActive && !IsNearARacer(frame, pip)) pip.isActive = true;
    }
    // The timer starts over even if some pips were held back, so a pip with a racer near it waits
    // for the next round.
    timer.Reset(frame);
}

}  // namespace tandor::sim
