#pragma once

#include <vector>

#include "client/race_view/entities/track_entity_view.h"
#include "platform/engine/audio/audio_source.h"

// The views of what lies still on the track. Each is placed once.

namespace tandor {

/// An obstacle, which stands in the first of its lanes and leaves debris when it is hit.
class ObstacleView : public TrackEntityView {
public:
    Template obstacleDestructionViewTemplate;

protected:
    void OnEntityInstantiated(const sim::SimFrame& frame) override;

private:
    void LeaveDebris();
};

/// The debris of an obstacle, which removes itself.
class ObstacleDestructionView : public Component {
public:
    float destructionDelay = 1;

protected:
    void OnStart() override { GetObject().Destroy(destructionDelay); }
};

/// A trap in its main lane, with a marker in each of its other lanes.
class TrapView : public TrackEntityView {
public:
    Ref<AudioSource> audioSource;
    AudioClip clip;
    /// Optional.
    Template singleLaneTemplate;

protected:
    void OnEntityInstantiated(const sim::SimFrame& frame) override;
};

/// An energy pip, which shows while it can be picked up.
class PulsePipeView : public TrackEntityView {
public:
    /// Its height above the race line.
    float yDisplacmentRatio = 1;

    void UpdateView(const sim::SimFrame& frame);

protected:
    void OnEntityInstantiated(const sim::SimFrame& frame) override;

private:
    sim::EntityHandle _pipDataRef;
};

/// Shows and hides the pips, which cannot look after themselves once they are hidden.
class PulsePipViewManager : public Component {
public:
    void Register(PulsePipeView& view);

protected:
    void OnCreate() override { ServiceLocator::Replace(*this); }
    void OnLateUpdate() override;
    void OnDestroy() override { ServiceLocator::Unregister(*this); }

private:
    std::vector<Ref<PulsePipeView>> _pulsePips;
};

/// A piece of armour that a Tek racer dropped.
class TekScrapMetalView : public TrackEntityView {
protected:
    void OnEntityInstantiated(const sim::SimFrame& frame) override;
};

}  // namespace tandor
