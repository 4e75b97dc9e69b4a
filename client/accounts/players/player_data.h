#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/racers/bot_wrapper.h"
#include "platform/base/event.h"

namespace tandor {

/// The picture that stands for a player.
struct PlayerMask {
    std::string maskName;
    /// A web address, or the name of a built-in picture.
    std::string maskUrl;

    bool operator==(const PlayerMask&) const = default;
};

/// What the client knows of one participant of a race.
class PlayerData {
public:
    Event<const PlayerMask&> MaskChanged;
    Event<std::shared_ptr<BotWrapper>> DrivonChanged;

    std::string entityID;
    std::string playfabId;
    std::string playerHandle;

    /// For the local player these do not follow the selection; ask `DecksService`.
    std::string deckId;
    std::string deckIconId;
    std::vector<int> deckCards;

    std::optional<PlayerMask> selectedMask;
    std::shared_ptr<BotWrapper> selectedDrivon;
    std::vector<PlayerMask> playerMasks;
    std::vector<std::shared_ptr<BotWrapper>> drivonDataList;

    /// The matchmaking rating, by arena id.
    std::map<std::string, int> playerMMR;
    int capsulesAmount = 0;

    bool HasDrivon() const { return !drivonDataList.empty(); }

    /// Null when the player has no racers or has chosen none.
    std::shared_ptr<BotWrapper> TryGetSelectedDrivon() const { return HasDrivon() ? selectedDrivon : nullptr; }

    void SelectDrivon(std::shared_ptr<BotWrapper> racer) {
        selectedDrivon = racer;
        DrivonChanged.Raise(std::move(racer));
    }

    void SelectMask(PlayerMask mask) {
        selectedMask = mask;
        MaskChanged.Raise(mask);
    }
};

}  // namespace tandor
