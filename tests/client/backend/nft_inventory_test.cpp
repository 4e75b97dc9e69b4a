/*
 * Checks ProcessData, which turns a list of mask addresses into masks by fetching a document for
 * each. A failed document costs its own mask, and a failed inventory reply ends the work before a
 * request is sent.
 */
#include <gmock/gmock.h>

#include "client/backend/player/tandor_nft_rest_api.h"
#include "tests/support/client_test.h"

namespace tandor::test {
namespace {

using Inventory = TandorNFTRestAPI::Inventory;
using NftInventory = BackendTest;

TEST_F(NftInventory, ProcessingKeepsTheMasksWhoseDocumentsArriveAndTheRestOfTheCollection) {
    server.On("/mask/1", {R"({"name":"One","image":"i1"})"});
    server.On("/mask/2", {.status = 404});
    server.On("/mask/3", {R"({"name":"Three","image":"i3"})"});
    // The capsules come with the reply itself; the masks come as addresses still to be fetched.
    const Inventory inventory{{true, "", {.CapsulesAmount = 2}},
                              {server.Url("/mask/1"), server.Url("/mask/2"), server.Url("/mask/3")}};

    const auto processed = Await(TandorNFTRestAPI::ProcessData(inventory));
    ASSERT_TRUE(processed.Success);
    EXPECT_EQ(processed.Data.CapsulesAmount, 2);
    std::vector<std::string> names;
    for (const NFTImageOnChain& mask : processed.Data.Masks) names.push_back(mask.name + " " + mask.image);
    // The comparison ignores order, so the test does not depend on which document is added first.
    EXPECT_THAT(names, testing::UnorderedElementsAre("One i1", "Three i3"));
    EXPECT_EQ(log.Count("can't load " + server.Url("/mask/2")), 1);
    // The wider search also finds just one line, so masks 1 and 3 caused none.
    EXPECT_EQ(log.Count("can't load"), 1);
}

TEST_F(NftInventory, AFailedReplyIsPassedOnAndFetchesNothing) {
    server.On("/mask/1", {R"({"name":"One","image":"i1"})"});
    const Inventory inventory{{false, "lost"}, {server.Url("/mask/1")}};

    const auto processed = Await(TandorNFTRestAPI::ProcessData(inventory));
    EXPECT_FALSE(processed.Success);
    EXPECT_EQ(processed.Message, "lost");
    EXPECT_TRUE(processed.Data.Masks.empty());
    // The address is scripted and would have answered, so the empty list shows that no fetch was
    // tried.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace tandor::test
