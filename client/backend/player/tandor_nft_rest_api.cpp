/*
 * Turns a wallet's inventory into the racers, masks and capsule count that the game uses. The
 * backend's reply is read first, giving a collection without masks and a list of addresses; the
 * mask documents are then fetched from those addresses and added. A failed inventory ends the
 * work, while a failed mask costs only that mask.
 */
#include "client/backend/player/tandor_nft_rest_api.h"

#include "client/content/racers/drivon_metadata_parser.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

// The inventory names the mask's host, so both the wait for its document and the size of it are
// bounded.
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
    // Only the number of entries is used. Keeping the values as Json lets a capsule have any shape
    // without failing the whole reply.
    OrderedMap<std::string, Json> capsules;
    std::vector<DrivonData> drivons;
    std::vector<TandorMaskDTO> masks;
};
BOOST_DESCRIBE_STRUCT(UserNFTResponse, (), (capsules, drivons, masks))

Task<std::optional<NFTImageOnChain>> TryFetchMask(std::string url) {
    // Turns an exception into none, so that it ends here. Thrown on into FetchMasks, it would lose
    // the masks already gathered.
    try {
        co_return co_await TandorNFTRestAPI::GetNFTImageURLFromTheChain(url);
    } catch (const std::exception& error) {
        Log::Error("can't load {0} with error {1}", url, error.what());
        co_return std::nullopt;
    }
}

/// All at once, in the order of their addresses.
Task<std::vector<NFTImageOnChain>> FetchMasks(std::vector<std::string> urls) {
    std::vector<Task<std::optional<NFTImageOnChain>>> fetches;
    // Every fetch is created before the first one is awaited; awaiting inside this loop would load
    // the masks one after another. Each task gets its own copy of the address.
    for (const std::string& url : urls) fetches.push_back(TryFetchMask(url));

    std::vector<NFTImageOnChain> masks;
    for (const auto& fetch : fetches) {
        // Skips failed loads and null documents alike, so positions can shift: for addresses a, b
        // and c with b failing, the result holds the masks of a and c.
        if (const auto mask = co_await fetch) masks.push_back(*mask);
    }
    co_return masks;
}

}  // namespace

Task<GenericAsyncResponse<TandorNFTRestAPI::UserNFTCollection>> TandorNFTRestAPI::GetUserNFTs(std::string publicKey,
                                                                                              std::string endpoint) {
    Log::Info("Get User NFTs...");
    co_return co_await ProcessData(
        ReadUserNFTs(co_await CallAPIAsync(BodyOf("walletAddress", publicKey), endpoint, POST)));
}

Task<GenericAsyncResponse<TandorNFTRestAPI::UserNFTCollection>> TandorNFTRestAPI::ProcessData(Inventory inventory) {
    if (inventory.collection.Success) inventory.collection.Data.Masks = co_await FetchMasks(inventory.maskUrls);
    co_return inventory.collection;
}

Task<std::optional<NFTImageOnChain>> TandorNFTRestAPI::GetNFTImageURLFromTheChain(std::string url) {
    // Anyone can mint a mask, so its host gets neither the wallet's key nor the session.
    co_return ReadNFTImage(
        co_await Http::Send({.url = url,
                             .headers = {{"Content-Type", "application/json"}, {"credentials", "include"}},
                             .timeoutSeconds = MASK_TIMEOUT_SECONDS,
                             .maxReplyBytes = MAX_MASK_DOCUMENT_BYTES}));
}

TandorNFTRestAPI::Inventory TandorNFTRestAPI::ReadUserNFTs(const Exchange& exchange) {
    const auto reply = BackendReply<UserNFTResponse>::Read(exchange);
    if (!reply.SucceededWithData()) return {{false, reply.transportError}};

    const UserNFTResponse& inventory = *reply.data;
    // The amount is the number of keys in the map: two keys give 2, whatever their values say.
    Inventory read{{true, "", {.CapsulesAmount = static_cast<int>(inventory.capsules.size())}}};
    for (const DrivonData& drivon : inventory.drivons) {
        // A racer without metadata, or whose type is not recognised, is dropped before the parser
        // sees it.
        if (drivon.metadata && drivon.metadata->TryGetRealType())
            read.collection.Data.Drivons.push_back(DrivonMetadataParser::ParseDrivon(drivon));
    }
    for (const TandorMaskDTO& mask : inventory.masks) read.maskUrls.push_back(mask.data.uri);
    return read;
}

std::optional<NFTImageOnChain> TandorNFTRestAPI::ReadNFTImage(const HttpResponse& response) {
    // The error text becomes the exception's message, which TryFetchMask writes to the log beside
    // the address.
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    return ReadJson<std::optional<NFTImageOnChain>>(response.body);
}

}  // namespace tandor
