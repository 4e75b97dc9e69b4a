#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/clip.h"
#include "platform/engine/animation/rig.h"

namespace tandor {

class Playback;

/// When an animator enters a state, and how it plays that state's clip.
struct StateOptions {
    /// A loop without a length never starts over, which suits curves that are functions.
    float seconds = 0;
    bool loop = false;

    /// The state is entered when the animator is enabled, on this trigger, or when this condition turns true. The
    /// state's own name always works as a trigger.
    bool initial = false;
    std::string trigger;
    std::function<bool()> when;

    /// The state that follows. Without one, the last moment of the clip is held.
    std::string next;

    /// If there are any, the only states that a trigger or a condition can lead to from this one.
    std::vector<std::string> exits;

    /// Seconds of cross-fade from the state before.
    float blend = 0.1f;

    /// Each layer is in a state of its own, and they all play at once.
    int layer = 0;
};

/// Plays named clips on its object and those below it, after the frame's updates and in game time.
///
///     animator->AddState("Hit", {.seconds = 0.3f, .trigger = "TakeDamage", .next = "Idle"})
///         .Turn("Torso", {{0, {0, 0, 0}}, {0.1f, {-20, 0, 0}}, {0.3f, {0, 0, 0}}});
class Animator : public Component {
public:
    float speed = 1;

    /// Throws if the name is taken.
    Clip& AddState(std::string name, StateOptions options);

    /// Forgets every state, so that another set can be added.
    void ClearStates();

    /// Starts a state from its beginning, whatever is playing. Throws if there is no such state.
    void Play(std::string_view state);
    void Stop(int layer = 0);

    /// Moves a layer to a share of its clip's length; a loop wraps around.
    void SetNormalizedTime(float normalizedTime, int layer = 0);

    /// Empty when the layer has none.
    std::string CurrentState(int layer = 0) const;

    /// A trigger is used up by the animator's next update, whether or not a state takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Parameters are all numbers, and read as 0 until they are set.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// A condition for `StateOptions::when`: the parameter has been set, and to this value.
    std::function<bool()> Is(std::string name, float value) const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct State;

    struct Layer {
        std::shared_ptr<State> state;
        std::shared_ptr<Playback> playback;
    };

    void EnterInitialStates();
    void FollowTransitions();
    bool TryEnter(const std::shared_ptr<State>& state);
    void Enter(const std::shared_ptr<State>& state);
    bool IsPlaying(int layer, const Playback& playback) const;
    std::shared_ptr<State> FindState(std::string_view name) const;

    std::vector<std::shared_ptr<State>> _states;
    std::map<int, Layer> _layers;
    std::map<std::string, float, std::less<>> _parameters;
    std::vector<std::string> _triggers;
    Rig _rig;
};

}  // namespace tandor
