#pragma once

#include <string>

#include "client/race_view/racers/i_bot_view.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/objects/object.h"

namespace tandor {

/// An effect on a racer. It is built once, and then switched on and off.
class VFX : public Component {
public:
    /// The effect ends when its racer is knocked out.
    bool removeIfDead = true;

    /// Empty for an effect without sound.
    Ref<AudioSource> SFXSource() const { return GetObject().Get<AudioSource>(); }

    /// Starts the effect from its beginning.
    virtual void Activate(IBotView& botView, const std::string& vfxId);
    virtual void Deactivate();
    /// Ends the effect however many activations overlap.
    virtual void DeactivateAll() { Deactivate(); }
    void RemoveOnDead();

protected:
    void StopSound() const;

    /// The effect is a child of its racer, which therefore outlives it.
    IBotView* _botView = nullptr;
    std::string _vfxId;
};

/// Shows one effect on the local player's racer, and another on everyone else's.
class VFXConditional : public VFX {
public:
    Ref<VFX> mainCharacterVfx;
    Ref<VFX> otherCharacterVfx;

    void Activate(IBotView& botView, const std::string& vfxId) override;
    void Deactivate() override { Chosen().Deactivate(); }

private:
    VFX& Chosen() const { return _botView->IsOwnAvatar() ? *mainCharacterVfx : *otherCharacterVfx; }
};

/// The look of speed on the local player's racer.
class PlayerSpeedVFX : public VFX {};

}  // namespace tandor
