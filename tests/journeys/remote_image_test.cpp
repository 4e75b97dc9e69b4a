/*
 * Loads one mask picture twice at the same time and then a failing address into the same image,
 * checking the sprite and the requests that the sandbox counted.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using RemoteImages = SignedInJourney;

TEST_F(RemoteImages, LoadsQueueUpAndAFailedAddressLeavesNothingToDraw) {
    StartAs(player);
    const std::string url = ServiceLocator::Get<PlayersDataManager>()->GetLocalPlayer()->playerMasks.at(0).maskUrl;
    const std::string missing = sandbox.Url() + "/pictures/masks/none.png";
    const auto image = Object::Create("Picture")->Add<RemoteRawImage>();
    sandbox.ForgetRequests();

    const Task<bool> first = image->Load(url);
    EXPECT_TRUE(Await(image->Load(url)));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(image->sprite);
    // The bound also lets zero pass, so a picture that needs no new request is fine; two requests
    // would mean the overlapping loads did not share one.
    EXPECT_LE(sandbox.CountRequests("/pictures/"), 1);

    sandbox.Fail("/pictures/", Fault::Status(404));
    EXPECT_FALSE(Await(image->Load(missing)));
    EXPECT_FALSE(image->sprite);
    EXPECT_TRUE(image->Load(missing).IsDone()) << "The same address is not tried twice in a row.";
}

}  // namespace

}  // namespace tandor::test
