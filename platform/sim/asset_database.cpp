/*
 * Throws the error for `AssetDatabase::Get`, naming what the caller asked for.
 */
#include "platform/sim/asset_database.h"

#include "platform/sim/values/sim_error.h"

namespace tandor::sim {

void AssetDatabase::ThrowMissing(std::string_view what) {
    throw SimError("Missing simulation asset: " + std::string(what));
}

}  // namespace tandor::sim
