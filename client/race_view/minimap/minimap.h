#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/race/running/sim_callbacks.h"
#include "client/race_view/minimap/minimap_animator.h"
#include "client/race_view/minimap/minimap_avatar.h"
#include "client/race_view/minimap/minimap_helper.h"
#include "simulation/model/events.h"

namespace tandor {

/// The minimap of one track.
struct MinimapAnimatorData {
    std::string TrackKey;
    Template MinimapAnimator;
};

/// The HUD's outline of the track, with a marker for each racer.
class Minimap : public SimCallbacks {
public:
    static constexpr const char* PlayerWithoutMaskTextureKey = "maskless";

    float minimapAvatarShakeStrength = 1;
    float minimapAvatarShakeDuration = 0.5f;
    Ref<MinimapAvatar> userAvatar;
    /// What made `userAvatar`, for the other racers' markers.
    Template avatarTemplate;
    Ref<Object> avatarsParent;
    std::vector<MinimapAnimatorData> minimapTemplates;

protected:
    void OnStart() override;
    void OnGameStart(sim::SimGame&) override { InitializeBots(); }

private:
    struct Racer {
        Ref<MinimapAvatar> marker;
        Ref<MinimapAnimator> animator;
    };

    /// Empty for a track that has no minimap.
    Ref<MinimapAnimator> CreateMinimapAnimator();
    void CreateBackground();
    Routine WaitGameLoadedIfSpectator();
    void InitializeBots();
    void InitBotInMinimap(sim::PlayerSlot player, const std::string& playfabId, bool isCurrentPlayer);
    Task<> ShowMask(Ref<MinimapAvatar> marker, std::string playfabId, gfx::Texture fallback, bool isLocalPlayer);

    void UpdateBotPosition(const sim::EventBotPositionChanged& event);
    void MoveBot(const Racer& racer, const sim::SimpleAttribute& position);
    void HealthChanged(const sim::EventBotHealthChanged& event);
    void ShieldChanged(const sim::EventBotShieldChanged& event);
    void Shake(sim::PlayerSlot player);

    /// By slot number.
    std::map<int, Racer> _racers;
    bool _initialPlacement = false;
    bool _imSpectating = false;
};

/// The minimap on a panel of its own size, for the HUD to place.
ui::Node<Minimap> AddMinimap(ui::Parent parent);

}  // namespace tandor
