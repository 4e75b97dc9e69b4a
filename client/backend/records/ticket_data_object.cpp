/*
 * Converts a racer between its full record and its ticket form by copying the same fields either
 * way.
 */
#include "client/backend/records/ticket_data_object.h"

namespace tandor {
namespace {

// A field added to both types must be copied here too, or it is lost in both directions.
template <class To, class From>
To CopyRacer(const From& from) {
    To to;
    to.id = from.id;
    to.faction = from.faction;
    to.name = from.name;
    to.imageUri = from.imageUri;
    to.type = from.type;
    to.rarity = from.rarity;
    to.tokenAddress = from.tokenAddress;
    to.series = from.series;
    to.face = from.face;
    to.top_body = from.top_body;
    to.bottom_body = from.bottom_body;
    to.shoulders = from.shoulders;
    to.arms = from.arms;
    to.legs = from.legs;
    return to;
}

}  // namespace

DrivonDataWrapperForMatchmaking DrivonDataWrapperForMatchmaking::WrapDrivonData(const DrivonData& drivon) {
    return CopyRacer<DrivonDataWrapperForMatchmaking>(drivon);
}

DrivonData DrivonDataWrapperForMatchmaking::GetDrivonData() const {
    auto drivon = CopyRacer<DrivonData>(*this);
    // The ticket form has no `realType`, so it is rebuilt from the text; a type that
    // `ParseBotType` rejects gives `Basic`.
    drivon.realType = ParseBotType(type).value_or(BotType::Basic);
    return drivon;
}

}  // namespace tandor
