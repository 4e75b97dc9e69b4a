#pragma once

namespace tandor {

class LoadRaceHelper;
class PhotonReconnectionService;
class StartSimulationService;

/// Lets the race's services take the player from screen to screen, which they know nothing of.
void ConnectRaceScreens(LoadRaceHelper& loader, StartSimulationService& starter,
                        PhotonReconnectionService& reconnection);

}  // namespace tandor
