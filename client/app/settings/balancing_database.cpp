/*
 * Parses the asset on first use; later calls in the run get the same record.
 */
#include "client/app/settings/balancing_database.h"

#include "client/app/settings/settings_asset.h"

namespace tandor {

const BalancingDatabase& BalancingDatabase::Get() {
    return SettingsAsset<BalancingDatabase>("settings/balancing.json");
}

}  // namespace tandor
