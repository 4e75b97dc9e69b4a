#pragma once

#include <vector>

#include "client/lobby/race_loading/race_loading_avatar_data.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/animation/tween.h"

namespace tandor {

class RaceLoadingScreenLiveEventLayout;

/// The versus screen that stays up while a race loads. Its bar follows the clock, not the load.
class RaceLoadingScreen : public UIScreen<> {
public:
    Ref<ui::Shape> loadingBar;
    std::vector<Ref<RaceLoadingBaseAvatarData>> userAvatarDataList;
    Ref<RaceLoadingScreenLiveEventLayout> liveEventLayout;

protected:
    Task<> Initialize() override;
    Task<> OnStartHide() override;
    void OnDestroy() override;

    virtual void SetMultiplayerLayout();

private:
    using UserTypes = RaceLoadingBaseAvatarData::UserTypes;

    Ref<RaceLoadingBaseAvatarData> FirstSlot(UserTypes type) const;
    void SetSinglePlayerLayout(const std::string& botDeckId);
    void SetCurrentPlayerLayout();
    void FillBar(float seconds);
    Routine EUpdateCounter(std::int64_t preraceEndAt);
    void OnPhotonConnectionLost();

    Tween _barTween;
};

/// The same for a spectator, who sees the participants in their order.
class SpectatorRaceLoadingScreen : public RaceLoadingScreen {
protected:
    void OnCreate() override;
    Task<> Initialize() override;
    void SetMultiplayerLayout() override;
};

void BuildLayout(RaceLoadingScreen& screen);

}  // namespace tandor
