/*
 * Follows the popup that invites a player from the lobby to the shop. One journey visits the lobby
 * three times: before a race, after a finished one, and after the shop was opened from the popup
 * and closed again. The popup is expected on the second visit alone, and the preferences must then
 * hold that it was shown.
 */
#include "client/accounts_view/shop/first_time_offer_popup.h"
#include "client/accounts_view/shop/shop_offers_controller.h"
#include "client/accounts_view/shop/shop_screen.h"
#include "client/lobby/choose_game_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

class FirstTimeOffer : public RaceJourney {
protected:
    bool OffersTheShopInTheLobby() {
        TandorScreenManager::SwitchTo<ChooseGameScreen>();
        // Both negative checks rest on this wait: a popup that took longer than it would be
        // missed.
        driver.Wait(3);
        return TandorScreenManager::IsOpened<FirstTimeOfferPopup>();
    }
};

TEST_F(FirstTimeOffer, ComesOnceInTheLobbyAfterAFinishedRaceAndLeadsToTheShop) {
    StartAs(player);
    WaitForMenu();
    EXPECT_FALSE(OffersTheShopInTheLobby()) << "No race has ended yet.";

    StartRace();
    FinishRace(PLAYER);
    driver.TapWhenReady("CONTINUE");
    WaitForMenu();
    ASSERT_TRUE(OffersTheShopInTheLobby());
    Shot("FirstTimeOfferPopup");
    EXPECT_EQ(Preferences::GetInt(ShopOffersController::FIRST_TIME_OFFER_SHOWN_KEY), 1);
    driver.Tap("OPEN THE SHOP");
    driver.WaitUntil([] { return TandorScreenManager::IsOpened<ShopScreen>(); }, "the shop");

    TandorScreenManager::Close<ShopScreen>();
    EXPECT_FALSE(OffersTheShopInTheLobby());
}

}  // namespace
}  // namespace tandor::test
