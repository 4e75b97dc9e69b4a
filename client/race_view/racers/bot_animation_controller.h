/*
 * Hides one racer's animator parameters behind named calls. Moments such as a turn or a hit are
 * triggers, the race's outcome is a pair of bools that hold their value, and the tilt is a float
 * refreshed with each locomotion update.
 */
#pragma once

#include <string_view>

#include "platform/engine/animation/animator.h"
#include "simulation/model/records/bot.h"

namespace tandor {

/// Tells a racer's animator what the racer is doing.
class BotAnimationController {
public:
    // Compared letter for letter with the ids of the effects being shown.
    static constexpr std::string_view GENERIC_WINDUP = "generic-windup";
    static constexpr std::string_view PHYSING_WINDUP = "phishing-windup";

    explicit BotAnimationController(Ref<Animator> animator) : _animator(std::move(animator)) {}

    void UpdateLocomotion(const sim::Bot& bot, const sim::QTransform& transform);
    void UpdateMoveAnimation(const sim::Bot& bot);

    void TurnRightAnimation() { _animator->SetTrigger("TurnRight"); }
    void TurnLeftAnimation() { _animator->SetTrigger("TurnLeft"); }
    void PlayDeadAnimation() { _animator->SetTrigger("Dead"); }
    void PlayStunAnimation() { _animator->SetTrigger("Stun"); }
    void PlayRecoverAnimation() { _animator->SetTrigger("Recover"); }
    void PlayTakeDamageAnimation() { _animator->SetTrigger("TakeDamage"); }
    /// Only the two wind-ups have a gesture.
    void PlayCastAnimation(std::string_view effectId);
    void PlayWin(bool isWinner) { _animator->SetBool("Win", isWinner); }
    void PlayLose(bool isLoser) { _animator->SetBool("Lose", isLoser); }

private:
    Ref<Animator> _animator;
    // The lane at the last update. It starts at 0, so a first update in lane 2 plays a right turn.
    int _lastBotLane = 0;
};

}  // namespace tandor
