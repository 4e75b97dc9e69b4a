/*
 * Copies the fields of the received metadata into the racer's own record, then wraps the result.
 */
#include "client/content/racers/drivon_metadata_parser.h"

namespace tandor {

std::shared_ptr<DrivonWrapper> DrivonMetadataParser::ParseDrivon(DrivonData drivon) {
    // Without metadata an empty record stands in, so faction, series and parts become blank and
    // the counts 0.
    const Metadata metadata = drivon.metadata.value_or(Metadata{});
    drivon.id = drivon.imageUri;
    drivon.faction = metadata.faction;
    // Read from the record's own type, not the metadata's. A text that names no family becomes
    // Basic.
    drivon.realType = ParseBotType(drivon.type).value_or(BotType::Basic);
    drivon.series = metadata.series;

    drivon.face = {metadata.face_type, metadata.face_material};
    drivon.top_body = {metadata.top_body_type, metadata.top_body_material};
    drivon.bottom_body = {metadata.bottom_body_type, metadata.bottom_body_material};
    drivon.arms = {metadata.arms_type, metadata.arms_material};
    drivon.shoulders = {metadata.shoulders_type, metadata.shoulders_material};
    drivon.legs = {metadata.legs_type, metadata.legs_material};

    drivon.KOs = metadata.kos;
    drivon.TotalRaces = metadata.total_races;
    drivon.TotalRaceWins = metadata.total_race_wins;
    return std::make_shared<DrivonWrapper>(std::move(drivon));
}

}  // namespace tandor
