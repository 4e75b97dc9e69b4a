#pragma once

#include <memory>
#include <vector>

#include "client/lobby/how_to_play/how_to_play_screen_arena_data.h"
#include "client/lobby/media/video_player_controller.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor {

enum class HowToPlaySection { Base = 0, Deck = 1, Arena = 2, Drivons = 3, Factions = 4 };

/// The section at which a `HowToPlayScreen` opens.
struct HowToPlayScreenContext {
    HowToPlaySection SelectedSection = HowToPlaySection::Base;
};

/// The rules of the game, with the figures of the arenas and the balancing that are in force.
class HowToPlayScreen : public UIScreen<HowToPlayScreenContext> {
public:
    /// Both in the order of `HowToPlaySection`.
    std::vector<Ref<Object>> sections;
    std::vector<Ref<ui::Toggle>> toggles;

    /// Those for which there is no arena are hidden.
    std::vector<Ref<HowToPlayScreenArenaData>> howToPlayAreaCards;

    /// Their texts are patterns, until the figures have been filled in.
    Ref<ui::Label> factionPowersBoffActive, factionPowersBoffPassive, factionPowersTekActive, factionPowersTekPassive;
    std::vector<Ref<Object>> objectsToHideOnIOSProd;
    Ref<VideoPlayerController> videoPlayerController;

    void SetToggle(int index);
    void OpenBuyACapsuleLink();
    void OpenCraftYourDrivonLink();
    void OpenJoinUsLink();

protected:
    void OnCreate() override;
    Task<> Initialize(std::shared_ptr<HowToPlayScreenContext> context) override;

private:
    void UpdateArenaData();
    void CheckDynamicTexts();
};

void BuildLayout(HowToPlayScreen& screen);

}  // namespace tandor
