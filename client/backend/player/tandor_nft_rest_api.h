#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/nft_image_on_chain.h"
#include "client/backend/transport/base_rest_api.h"
#include "platform/engine/http/message.h"

namespace tandor {

class DrivonWrapper;

/// Reads the NFTs in the player's wallet.
class TandorNFTRestAPI : public BaseRestAPI {
public:
    using NFTImageOnChain = tandor::NFTImageOnChain;

    // Entries of the wallet's inventory that the game does not use. They are left out of the reader, so that one of
    // them in a shape of its own cannot spoil the racers and masks.

    struct NFTDTO {
        std::string tokenAddress;
        std::string name;
        std::string metadataUri;
        std::string rarity;

        BOOST_DESCRIBE_CLASS(NFTDTO, (), (tokenAddress, name, metadataUri, rarity), (), ())
    };

    struct CartridgeDTO {
        std::string tokenAddress;
        std::string name;
        std::string type;
        std::string rarity;
        std::string imageUri;

        BOOST_DESCRIBE_CLASS(CartridgeDTO, (), (tokenAddress, name, type, rarity, imageUri), (), ())
    };

    /// What the game can use of a wallet.
    struct UserNFTCollection {
        std::vector<std::shared_ptr<DrivonWrapper>> Drivons;
        std::vector<NFTImageOnChain> Masks;
        /// Counts kinds of capsule.
        int CapsulesAmount = 0;
    };

    /// Needs the balancing, for the racers' stats. Racers of unknown types and masks that fail to load are left out.
    Task<GenericAsyncResponse<UserNFTCollection>> GetUserNFTs(std::string publicKey, std::string endpoint);

    /// Fetches a mask's metadata from an http or https address; none for a document that is null. Throws on failure.
    static Task<std::optional<NFTImageOnChain>> GetNFTImageURLFromTheChain(std::string url);

    /// What a reply names: the collection without its masks, and the addresses of the masks' documents.
    struct Inventory {
        GenericAsyncResponse<UserNFTCollection> collection;
        std::vector<std::string> maskUrls;
    };
    static Inventory ReadUserNFTs(const Exchange& exchange);
    /// Completes the collection that a reply names with the masks whose documents arrive, fetched all at once. A
    /// failed reply is passed on as it is, and fetches nothing.
    static Task<GenericAsyncResponse<UserNFTCollection>> ProcessData(Inventory inventory);
    /// Throws std::runtime_error for a failed exchange, and JsonError for a document that cannot be read.
    static std::optional<NFTImageOnChain> ReadNFTImage(const HttpResponse& response);
};

}  // namespace tandor
