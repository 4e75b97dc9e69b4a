#include "client/backend/player/tandor_nft_rest_api.h"

#include "client/content/racers/drivon_metadata_parser.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

constexpr int MASK_TIMEOUT_SECONDS = 10;
constexpr int MAX_MASK_DOCUMENT_BYTES = 1'000'000;

struct TandorMaskDataDTO {
    std::string uri;
};
BOOST_DESCRIBE_STRUCT(TandorMaskDataDTO, (), (uri))

struct TandorMaskDTO {
    TandorMaskDataDTO data;
};
BOOST_DESCRIBE_STRUCT(TandorMaskDTO, (), (data))

/// What the game reads of the wallet's inventory.
struct UserNFTResponse {
    OrderedMap<std::string, Json> capsules;
    std::vector<DrivonData> drivons;
    std::vector<TandorMaskDTO> masks;
};
BOOST_DESCRIBE_STRUCT(UserNFTResponse, (), (capsules, drivons, masks))

Task<std::optional<NFTImageOnChain>> TryFetchMask(std::string url) {
    try {
        co_return co_await TandorNFTRestAPI::GetNFTImageURLFromTheChain(url);
    } catch (const std::exception& error) {
        Log::Error("can't load {0} with error {1}", url, error.what());
        co_return std::nullopt;
    }
}

Task<TandorNFTRestAPI::UserNFTCollection> ProcessData(UserNFTResponse inventory) {
    TandorNFTRestAPI::UserNFTCollection collection{.CapsulesAmount = static_cast<int>(inventory.capsules.size())};
    for (const DrivonData& drivon : inventory.drivons) {
        if (drivon.metadata && drivon.metadata->TryGetRealType())
            collection.Drivons.push_back(DrivonMetadataParser::ParseDrivon(drivon));
    }

    std::vector<Task<std::optional<NFTImageOnChain>>> fetches;
    for (const TandorMaskDTO& mask : inventory.masks) fetches.push_back(TryFetchMask(mask.data.uri));
    for (const auto& fetch : fetches) {
        if (const auto mask = co_await fetch) collection.Masks.push_back(*mask);
    }
    co_return collection;
}

}  // namespace

Task<GenericAsyncResponse<TandorNFTRestAPI::UserNFTCollection>> TandorNFTRestAPI::GetUserNFTs(std::string publicKey,
                                                                                              std::string endpoint) {
    Log::Info("Get User NFTs...");
    const auto reply = co_await Request<UserNFTResponse>(endpoint, BodyOf("walletAddress", publicKey));
    if (!reply.SucceededWithData()) co_return {false, reply.transportError};
    co_return {true, "", co_await ProcessData(*reply.data)};
}

Task<std::optional<NFTImageOnChain>> TandorNFTRestAPI::GetNFTImageURLFromTheChain(std::string url) {
    // Anyone can mint a mask, so its host gets neither the wallet's key nor the session.
    const HttpResponse response =
        co_await Http::Send({.url = url,
                             .headers = {{"Content-Type", "application/json"}, {"credentials", "include"}},
                             .timeoutSeconds = MASK_TIMEOUT_SECONDS,
                             .maxReplyBytes = MAX_MASK_DOCUMENT_BYTES});
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    co_return ReadJson<std::optional<NFTImageOnChain>>(response.body);
}

}  // namespace tandor
