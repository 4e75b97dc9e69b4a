/*
 * Turns simulation records into animator parameters: a lane that differs from the last one fires a
 * turn, and speed sets the tilt.
 */
#include "client/race_view/racers/bot_animation_controller.h"

namespace tandor {

void BotAnimationController::UpdateLocomotion(const sim::Bot& bot, const sim::QTransform& transform) {
    const sim::Fixed lane = transform.Lane.CurrentValue;
    if (lane > _lastBotLane) TurnRightAnimation();
    if (lane < _lastBotLane) TurnLeftAnimation();
    _lastBotLane = lane.AsInt();
    UpdateMoveAnimation(bot);
}

void BotAnimationController::UpdateMoveAnimation(const sim::Bot& bot) {
    const sim::Fixed shareOfTopSpeed = bot.Velocity.BaseSpeed / bot.Velocity.MaxBaseSpeed;
    // A speed of 15 out of 20 gives 0.75; a bot that cannot move gets 0 whatever its speed.
    _animator->SetFloat("SpeedTilt", bot.CanMove() ? shareOfTopSpeed.AsFloat() : 0);
}

void BotAnimationController::PlayCastAnimation(std::string_view effectId) {
    if (effectId == GENERIC_WINDUP || effectId == PHYSING_WINDUP) _animator->SetTrigger("Cast");
}

}  // namespace tandor
