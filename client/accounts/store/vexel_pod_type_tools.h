#pragma once

#include <string>
#include <string_view>

#include "client/app/databases/vexel_pod_database_settings.h"

namespace tandor {

/// The words of the rarities, as the backend and the catalogue spell them.
class VexelPodTypeTools {
public:
    static constexpr const char* READY_TO_CLAIM_STATE = "pending";

    /// "ERROR" for a value outside the enumeration.
    static std::string VexelPodTypeToString(VexelPodRarity rarity);
    /// Exact: any other word, in any other case, is `Common`.
    static VexelPodRarity FromRarityString(std::string_view text);
};

}  // namespace tandor
