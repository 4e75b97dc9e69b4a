/*
 * Brings the spectator client from its start to the landing view, and builds the JSON replies that
 * the race tests feed to its search for a live event.
 */
#include "tests/journeys/spectator/spectator_journey.h"

#include "client/race/spectator/spectate_service.h"
#include "platform/engine/objects/scenes.h"

namespace tandor::test {

void SpectatorJourney::StartToLanding() {
    Start();
    driver.WaitUntil([] { return Scenes::IsLoaded(SpectateService::MENU_SPECTATOR_SCENE); }, "the spectator's menu");
    driver.WaitUntil([this] { return driver.CanTap("SPECTATE"); }, "the search", 60);
}

// The raceId match-1 is also the room name that the race tests give their racers, so the two must
// change together. Both times default to 0.
std::string SpectatorJourney::EventReply(const std::string& phase, int64_t preraceEndAt, int64_t postraceEndAt) const {
    const auto racer = [](const std::string& id, const std::string& name) {
        return R"({"playerId":")" + id + R"(","nickName":")" + name +
               R"(","customData":{"maskUrl":"","maskName":"","arenaId":"arena_02"}})";
    };
    return R"({"errorCode":0,"description":"","data":{"id":"event-1","raceId":"match-1","regionCode":"eu","phase":")" +
           phase + R"(","preraceEndAt":)" + std::to_string(preraceEndAt) + R"(,"postraceEndAt":)" +
           std::to_string(postraceEndAt) + R"(,"participantsPreRaceData":[)" + racer("p1", "Ann") + "," +
           racer("p2", "Bob") + "]}}";
}

}  // namespace tandor::test
