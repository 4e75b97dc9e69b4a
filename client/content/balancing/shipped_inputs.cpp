/*
 * Builds the database of gameplay inputs in code. Each entry starts from one helper that aims the
 * effect at the racer itself, and the respawn and the pickup then get their delay, visuals and
 * sounds before they are copied into the list.
 */
#include "client/content/balancing/shipped_inputs.h"

#include "platform/sim/frame/tick_input.h"
#include "simulation/model/databases/card_ids_static.h"

namespace tandor {
namespace {

using namespace sim;

// Two and a half seconds. The multiplication comes first, as 5 / 2 on its own would truncate to 2.
constexpr int KNOCK_OUT_TICKS = 5 * TICKS_PER_SECOND / 2;

CardEffectData InputEffect(std::string id, std::int32_t intId, EEffectTypeBehavior type, Fixed value = 0) {
    return {
        .Id = std::move(id),
        .IntId = intId,
        .EffectType = type,
        .ApplicationType = EEffectApplicationType::GameplayInput,
        .Value = value,
        .TargetType = ETarget::SELF,
        .VFXTargetType = ETarget::SELF,
    };
}

}  // namespace

GameplayInputDatabase ShippedGameplayInputs() {
    using enum EEffectTypeBehavior;

    // Respawn keeps the default value of 0, as its timing is in the delay.
    CardEffectData respawn = InputEffect("respawn", CardIDsStatic::RESPAWN_ID, Respawn);
    respawn.DelayInFrames = KNOCK_OUT_TICKS;
    respawn.VFXId = "revive";
    respawn.SFXId = "SFX_Respawn";

    CardEffectData pickup = InputEffect("pulse-pickup", CardIDsStatic::PULSE_PICKUP_ID, PulsesUp, 1);
    pickup.VFXId = "pulse-gain";
    pickup.SFXId = "SFX_Pulse_Pick_Up";

    GameplayInputDatabase database;
    database.InputDatas = {
        InputEffect("move-left", CardIDsStatic::MOVE_LEFT_ID, HorizontalMovement, -1),
        InputEffect("move-right", CardIDsStatic::MOVE_RIGHT_ID, HorizontalMovement, 1),
        InputEffect("brake", CardIDsStatic::BRAKE_ID, Brake),
        respawn,
        pickup,
    };
    return database;
}

}  // namespace tandor
