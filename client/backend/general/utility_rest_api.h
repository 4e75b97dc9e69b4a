#pragma once

#include <cstdint>
#include <string>

#include "client/backend/records/utility_records.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Reads what is the same for every player.
class UtilityRestAPI : public BaseRestAPI {
public:
    // Both succeed for every reply, whatever its error code.
    Task<EnvelopeResponse<AlphaTestWindowData>> GetAlphaTestWindow(std::string endpoint);
    Task<EnvelopeResponse<PVPOpenWindowsData>> GetPvpOpenWindow(std::string endpoint);

    /// Unix seconds; the device's own when the backend does not tell.
    Task<std::int64_t> GetCurrentTimeSeconds(std::string endpoint);
    Task<GenericAsyncResponse<TreasuryWalletData>> GetTreasuryWallet(std::string endpoint);

    static EnvelopeResponse<AlphaTestWindowData> ReadAlphaTestWindow(const Exchange& exchange);
    static EnvelopeResponse<PVPOpenWindowsData> ReadPvpOpenWindow(const Exchange& exchange);
    static std::int64_t ReadCurrentTimeSeconds(const Exchange& exchange);
    static GenericAsyncResponse<TreasuryWalletData> ReadTreasuryWallet(const Exchange& exchange);
};

}  // namespace tandor
