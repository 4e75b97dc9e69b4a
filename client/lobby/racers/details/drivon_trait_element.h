/*
 * Declares the view of a single racer, whose public widgets are assigned by a layout builder and
 * then filled by ConfigureBotData.
 */
#pragma once

#include "client/lobby/racers/details/drivon_traits_statistics_panel.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

struct DrivonData;

/// All that there is to know about one racer.
class DrivonTraitElement : public Component {
public:
    /// What shows for the racers of one faction.
    struct FactionElementToggle {
        sim::EFactionTypes type;
        // Both are shown for a racer of this type and hidden for the rest.
        Ref<Object> background, factionCard;
        Ref<ui::Label> pulsePipCost;
    };

    // Holds one entry for each faction that has its own look; SetBackground goes through all of
    // them.
    std::vector<FactionElementToggle> backgrounds;
    Ref<ui::Image> _factionImage, drivonType;
    Ref<ui::Label> drivonName;
    Ref<RemoteRawImage> drivonImage;
    Ref<Object> loading, errorPanel, performancePanel;
    Ref<DrivonTraitsStatisticsPanel> drivonStatisticsPanel;
    // These four lie in performancePanel and are written only for a DrivonData.
    Ref<ui::Label> performanceRaces, performanceWins, performanceKO, performanceAvarage;

    void ConfigureBotData(const BotData& data);
    void SetBackground(sim::EFactionTypes faction);

private:
    void ShowPerformance(const DrivonData& drivon);
    Task<> LoadPicture(std::string imageUri);

    // The address asked for last. LoadPicture compares it after its wait and drops the result of
    // an older request.
    std::string _wantedImageUri;
};

}  // namespace tandor
