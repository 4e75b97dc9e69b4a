/*
 * Runs a state machine on layers, where a layer plays the clip of one state at a time. In each
 * late update the initial states and transitions are settled first, then the playbacks advance and
 * their stances are composed into one for the rig, and the markers they passed run last. Enter is
 * where a layer receives a new playback, whether Play, a trigger, a condition or an initial state
 * asked for it.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/time.h"
#include "platform/engine/animation/playback.h"

namespace tandor {

struct Animator::State {
    std::string name;
    StateOptions options;
    Clip clip;
    // Set once the state's condition has led into it and cleared when the condition no longer
    // holds, so a lasting condition does not restart the state every frame.
    bool conditionTaken = false;
};

Clip& Animator::AddState(std::string name, StateOptions options) {
    if (FindState(name)) throw std::logic_error("The animator already has a state named " + name);
    // The state has its own allocation, so the returned clip stays in place when more states are
    // added.
    return _states.emplace_back(std::make_shared<State>(State{std::move(name), std::move(options)}))->clip;
}

void Animator::ClearStates() {
    _states.clear();
    _layers.clear();
}

void Animator::Play(std::string_view state) {
    const std::shared_ptr<State> found = FindState(state);
    if (!found) throw std::logic_error("The animator has no state named " + std::string(state));
    Enter(found);
}

void Animator::Stop(int layer) {
    // The emptied entry stays in the map, which keeps EnterInitialStates from starting the layer's
    // initial state again.
    _layers[layer] = {};
}

void Animator::SetNormalizedTime(float normalizedTime, int layer) {
    // Lets a seek before the first update find the playback of an initial state.
    EnterInitialStates();
    if (const Layer& playing = _layers[layer]; playing.playback) playing.playback->Seek(normalizedTime);
}

std::string Animator::CurrentState(int layer) const {
    const auto found = _layers.find(layer);
    return found != _layers.end() && found->second.state ? found->second.state->name : "";
}

void Animator::SetTrigger(std::string_view name) {
    // Removing the name first keeps a trigger from being pending twice.
    ResetTrigger(name);
    _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_triggers, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    _parameters[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found != _parameters.end() ? found->second : 0;
}

std::function<bool()> Animator::Is(std::string name, float value) const {
    // A parameter that was not set matches nothing, not even 0, although GetFloat gives 0 for it.
    // The function refers to this animator and must not outlive it.
    return [this, name, value] { return _parameters.contains(name) && GetFloat(name) == value; };
}

void Animator::OnLateUpdate() {
    EnterInitialStates();
    FollowTransitions();

    // Tracks and markers run game code, which may change the states, so they work on a copy of the layers.
    std::vector<Callback<>> markers;
    Stance stance;
    // The copy shares the playbacks with the original, so their progress is kept.
    for (const auto& [index, layer] : std::map(_layers)) {
        if (!layer.state) continue;
        layer.playback->Advance(Time::Delta(), speed, markers);
        layer.playback->Sample();
        stance.Compose(layer.playback->CurrentStance());

        const std::string& next = layer.state->options.next;
        // Game code run by this playback may have put another in its place; the check keeps the
        // old state's successor from overriding that choice.
        if (layer.playback->IsOver() && !next.empty() && IsPlaying(index, *layer.playback)) Play(next);
    }
    _rig.Apply(std::move(stance));
    // Markers wait until the rig has its new stance and the loop over the layers is done.
    for (const Callback<>& marker : markers) Guarded(marker);
}

void Animator::OnDisable() {
    _layers.clear();
    _triggers.clear();
    for (const auto& state : _states) state->conditionTaken = false;
}

void Animator::EnterInitialStates() {
    for (const auto& state : _states) {
        // If several initial states share a layer, the one added first gets it.
        if (state->options.initial && !_layers.contains(state->options.layer)) Enter(state);
    }
}

void Animator::FollowTransitions() {
    // Pending triggers are used up here, so one that no state accepts is lost, while one set
    // during this pass waits for the next frame.
    for (const std::string& trigger : std::exchange(_triggers, {})) {
        for (const auto& state : _states) {
            if (trigger == state->name || trigger == state->options.trigger) TryEnter(state);
        }
    }
    for (const auto& state : _states) {
        const bool holds = state->options.when && state->options.when();
        // An entry refused by the current state's exits leaves the flag false, so it is tried
        // again each frame while the condition holds.
        state->conditionTaken = holds && (state->conditionTaken || TryEnter(state));
    }
}

// An empty list of exits lets the current state go anywhere; otherwise it must name the target.
// Play and a finished state's successor go straight to Enter and ignore the list.
bool Animator::TryEnter(const std::shared_ptr<State>& state) {
    const std::shared_ptr<State> current = _layers[state->options.layer].state;
    if (current && !current->options.exits.empty() && !std::ranges::count(current->options.exits, state->name)) {
        return false;
    }
    Enter(state);
    return true;
}

void Animator::Enter(const std::shared_ptr<State>& state) {
    const StateOptions& options = state->options;
    Layer& layer = _layers[options.layer];

    const bool blends = layer.playback && layer.playback->HasStance();
    const Playback::Timing timing{options.seconds, options.loop, blends ? options.blend : 0};
    // The old stance is taken before the assignment below replaces the playback it comes from.
    // With nothing to blend from, the blend time is 0.
    Stance previous = blends ? layer.playback->CurrentStance() : Stance();
    layer = {state, std::make_shared<Playback>(state->clip, timing, GetObject(), std::move(previous))};
}

bool Animator::IsPlaying(int layer, const Playback& playback) const {
    const auto found = _layers.find(layer);
    // Compares the playback and not the state, because entering the same state again makes a new
    // playback.
    return found != _layers.end() && found->second.playback.get() == &playback;
}

std::shared_ptr<Animator::State> Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::name);
    return found != _states.end() ? *found : nullptr;
}

}  // namespace tandor
