/*
 * Tests the player's masks and racers: paging, filtering, choosing, late or failed pictures, the
 * details, and how the choice reaches the lobby and the race. The number owned is seeded before
 * the sign-in, since the new account is made from it. Taps go through the driver, while the chosen
 * mask and racer are read from PlayerDataProvider, which the lobby and the collection screens
 * share. Open waits for the screen and then for its pictures, so a test that holds pictures back
 * has to open the screen by hand or hold them afterwards.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/content/avatars/custom_drivon_data_container.h"
#include "client/content/racers/drivon_data.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/masks/mask_selection_mask_button.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/race_loading/race_loading_avatar_data.h"
#include "client/lobby/racers/player_data_provider.h"
#include "client/lobby/racers/racer_portrait.h"
#include "client/lobby/racers/select_drivon_screen.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/running/sim_runner.h"
#include "client/race_view/hud/health/health_bar_ui.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "platform/base/text.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/rules/racers.h"
#include "tests/support/journey.h"
#include "tests/support/rules_sections.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Collection : public Journey {
protected:
    // The list is "masks" or "racers". Just that one is seeded, so a test that needs both sets the
    // other itself before calling this.
    void SignInOwning(const std::string& list, int count) {
        sandbox.SetSeed("/rules/newAccount/" + list, ToText(count));
        SignIn();
    }

    // A screen can be found while it is still coming in, so its state has to be Shown before the
    // tests go on. The screen is looked up anew at each try because it may not exist yet.
    void Open(const std::string& button, const std::string& screen) {
        driver.TapWhenReady(button);
        driver.WaitUntil(
            [&] {
                return driver.Find(screen) && driver.Find(screen)->Get<BaseScreen>()->State() == ScreenState::Shown;
            },
            screen);
        WaitForPictures();
    }

    // Covers the pictures of whatever is on screen. It ends for failed pictures as well, since
    // those show PictureError in place of PictureLoading.
    void WaitForPictures() { driver.WaitUntilGone("PictureLoading"); }

    // Choosing takes two taps: the first one merely highlights the tile and makes it offer SELECT,
    // and the second one makes the choice.
    void Choose(const std::string& name) {
        driver.TapWhenReady("Slots/" + name);
        driver.Tap("Slots/SELECT");
    }

    // Reads the cards of the current page in order and skips those without an id, which are empty.
    // The default racer's card shows a layout of its own without the caption, so its id, "P.I.M",
    // stands in for the name.
    std::vector<std::string> ShownRacers() {
        std::vector<std::string> names;
        for (const auto& card : driver.Find("SelectDrivonScreen")->Get<SelectDrivonScreen>()->drivonCardUIs) {
            if (!card->ID().empty())
                names.push_back(card->pimLayout->IsActiveSelf() ? card->ID() : card->caption->Text());
        }
        return names;
    }

    // Asks the player's data and not the tiles, so a tile that is merely highlighted does not
    // count.
    static std::string ChosenMask() { return PlayerDataProvider::Get()->selectedMask->maskName; }

    // Counts the tiles of the current page that hold no mask. With six tiles, three masks leave
    // three empty.
    std::ptrdiff_t EmptyTiles() {
        const auto& tiles = driver.Find("SelectAvatarMaskScreen")->Get<SelectAvatarMaskScreen>()->masksUI;
        return std::ranges::count_if(tiles, [](const auto& tile) { return tile->IsEmpty(); });
    }
};

TEST_F(Collection, AMaskChosenOnPageTwoShowsInTheLobbyAndComesFirstAfterwards) {
    SignInOwning("masks", 9);
    Open("MaskButton", "SelectAvatarMaskScreen");
    driver.Tap("Slots/Night Oni");
    // A single tap has not changed the choice.
    EXPECT_EQ(ChosenMask(), "Ion Fox");
    Shot("SelectAvatarMaskScreen");

    driver.Tap("Next");
    WaitForPictures();
    EXPECT_EQ(driver.TextOf("Page"), "2 OF 2");
    // Nine masks fill the six tiles of page one and three of page two, so three stay empty. Going
    // back has to fill them again.
    EXPECT_EQ(EmptyTiles(), 3);
    driver.Tap("Previous");
    WaitForPictures();
    EXPECT_EQ(EmptyTiles(), 0);
    driver.Tap("Next");
    WaitForPictures();
    EXPECT_FALSE(driver.Shows("Glitch Skull"));
    Choose("Jade Oni");
    EXPECT_EQ(ChosenMask(), "Jade Oni");

    driver.Tap("Back");
    driver.WaitUntilGone("SelectAvatarMaskScreen");
    EXPECT_THAT(driver.TextOf("MaskButton"), HasSubstr("Jade Oni"));
    WaitForPictures();
    EXPECT_FALSE(driver.Find("MaskButton/PictureError"));
    Open("MaskButton", "SelectAvatarMaskScreen");
    // The order is renewed when the screen opens again: the chosen mask now leads, although it was
    // found on page two.
    EXPECT_THAT(driver.TextOf("Slots"), testing::StartsWith("Jade Oni WEARING Night Oni"));
}

TEST_F(Collection, ChoosingAMaskUnselectsTheOneWornBefore) {
    SignInOwning("masks", 3);
    Open("MaskButton", "SelectAvatarMaskScreen");
    EXPECT_EQ(EmptyTiles(), 3);
    EXPECT_THAT(driver.TextOf("Slots"), testing::StartsWith("Ion Fox WEARING Night Oni"));
    Choose("Night Oni");
    EXPECT_EQ(ChosenMask(), "Night Oni");
    // Gives the tiles time to show the new choice before their text is read.
    driver.Wait(0.5);
    const std::string slots = driver.TextOf("Slots");
    EXPECT_THAT(slots, HasSubstr("Night Oni WEARING"));
    // The first and the last place of the word are the same, so exactly one tile claims to be
    // worn.
    EXPECT_EQ(slots.find("WEARING"), slots.rfind("WEARING")) << slots;

    // Pressing one tile and then another leaves only the second one offering itself.
    std::vector<Ref<MaskSelectionMaskButton>> others;
    // Leaves out the empty tiles and the worn mask, so two of the three owned masks remain.
    for (const auto& tile : driver.Find("SelectAvatarMaskScreen")->Get<SelectAvatarMaskScreen>()->masksUI)
        if (!tile->IsEmpty() && tile->MaskName() != "Night Oni") others.push_back(tile);
    ASSERT_EQ(others.size(), 2u);
    // Looks just at the parts meant for the highlighted look alone, and wants them all active. A
    // tile with no such part would pass, but the check below that expects false rules that out.
    const auto highlighted = [](const Ref<MaskSelectionMaskButton>& tile) {
        return std::ranges::all_of(tile->parts, [](const auto& part) {
            return part.looks != std::vector{MaskSelectionMaskButton::Look::Highlighted} || part.object->IsActiveSelf();
        });
    };
    driver.Tap("Slots/" + others[0]->MaskName());
    EXPECT_TRUE(highlighted(others[0]));
    driver.Tap("Slots/" + others[1]->MaskName());
    EXPECT_FALSE(highlighted(others[0]));
    EXPECT_TRUE(highlighted(others[1]));
    EXPECT_EQ(ChosenMask(), "Night Oni");
}

TEST_F(Collection, APictureThatArrivesLateDoesNotChooseAMask) {
    SignInOwning("masks", 9);
    Open("MaskButton", "SelectAvatarMaskScreen");
    // Set after Open has seen page one's pictures arrive, so the hold falls on a fetch that
    // turning the page starts.
    sandbox.Fail("maskPicture", Fault::Hold());

    // The first tile is still fetching for page two when it is given the chosen mask, and then another one again.
    for (const char* turn : {"Next", "Previous", "Next"}) driver.Tap(turn);
    driver.Step(2);
    EXPECT_TRUE(driver.Find("Slots/PictureLoading"));
    sandbox.ClearFaults();
    WaitForPictures();
    // A tile that handles its picture late must not act on the chosen mask it held for a moment,
    // so the choice is the one from the start.
    EXPECT_EQ(ChosenMask(), "Ion Fox");
}

TEST_F(Collection, AnEarlierRacersLatePictureLeavesTheCardLoading) {
    // Holds the racer pictures from the sign-in on. That is why the screen is opened below by tap
    // and not with Open, whose wait for pictures would not end.
    sandbox.Fail("racerPicture", Fault::Hold().Always());
    SignInOwning("racers", 7);
    driver.TapWhenReady("RacerButton");
    driver.WaitUntil([&] { return static_cast<bool>(driver.Find("SelectDrivonScreen/Next")); }, "the racers");
    // The cards are reused from page to page, so this same card first waits for a picture of page
    // one and then for one of page two.
    const Ref<DrivonCardUI> card = driver.Find("SelectDrivonScreen")->Get<SelectDrivonScreen>()->drivonCardUIs.front();
    driver.Tap("Next");

    // The first page's picture arrives while the one that the card now waits for is still on its way.
    const auto& racers = PlayerDataProvider::Get()->drivonDataList;
    // Finds the racer that the card now shows, to learn which picture it is waiting for.
    const auto shown =
        std::ranges::find_if(racers, [&](const auto& racer) { return racer->botData->id == card->ID(); });
    ASSERT_NE(shown, racers.end());
    const std::string& picture = (*shown)->botData->imageUri;
    sandbox.ClearFaults();
    // Clearing the faults lets the other pictures go, and this one is held again before the driver
    // takes another step. The address is cut down to its path from "/pictures/" on, so that just
    // this picture matches.
    sandbox.Fail(picture.substr(picture.find("/pictures/")), Fault::Hold());
    driver.Wait(1);
    // The earlier picture has had time to arrive by now. Had the card accepted it, the loading
    // panel would be gone and the wrong racer would be shown.
    EXPECT_TRUE(card->loadingPanel->IsActiveSelf());

    sandbox.ClearFaults();
    WaitForPictures();
    EXPECT_FALSE(card->errorLoadingObject->IsActiveSelf());
}

TEST_F(Collection, ADeadPictureHostLosesOnlyThePictures) {
    // Set before the sign-in, so that the lobby's own mask button meets the failure too.
    sandbox.Fail("/pictures/", Fault::Status(404).Always());
    SignIn();
    WaitForPictures();
    EXPECT_TRUE(driver.Find("MaskButton/PictureError"));
    Open("MaskButton", "SelectAvatarMaskScreen");
    EXPECT_TRUE(driver.Find("Slots/PictureError"));
    Shot("SelectAvatarMaskScreen-failed");
    // Tiles and cards without their pictures still have to take both taps of a choice.
    Choose("Test Pilot");
    EXPECT_EQ(ChosenMask(), "Test Pilot");

    Open("NavigationBar/RACERS", "SelectDrivonScreen");
    Choose("Skink");
    EXPECT_EQ(PlayerDataProvider::Get()->selectedDrivon->botData->name, "Skink");
}

TEST_F(Collection, RacersArePagedFilteredAndLedByTheChosenOne) {
    SignInOwning("racers", 7);
    WaitForPictures();
    Shot("ChooseGameScreen-choices");
    Open("RacerButton", "SelectDrivonScreen");
    // Counts the cards that show a race model in place of a picture. The default racer has a
    // portrait of its own, which is not counted here.
    const auto stills = [&] {
        return std::ranges::count_if(driver.Find("SelectDrivonScreen")->Get<SelectDrivonScreen>()->drivonCardUIs,
                                     [](const auto& card) { return card->racerPortrait->IsActiveAndEnabled(); });
    };
    // The models appear after the pictures, so Open alone is not enough to wait for.
    driver.WaitUntil([&] { return stills() == 6; }, "the race models");
    Choose("Sugar Rush");
    driver.Tap("Slots/Bulkhead");
    Shot("SelectDrivonScreen");

    driver.Tap("Next");
    // Seven racers and the default one make eight: six on the first page and two on the second.
    EXPECT_THAT(ShownRacers(), ElementsAre("Snitch", "P.I.M"));
    driver.WaitUntil([&] { return stills() == 1; }, "the race model of the only racer with parts");
    // The default racer moves to the first card, and the second is left empty.
    driver.Tap("Filters/Basic");
    // Looks at the whole hierarchy, because a hidden card may keep its layout switched on. Just
    // the first card may show the default racer.
    EXPECT_EQ(std::ranges::count_if(driver.Find("SelectDrivonScreen")->Get<SelectDrivonScreen>()->drivonCardUIs,
                                    [](const auto& card) { return card->pimLayout->IsActiveInHierarchy(); }),
              1);
    driver.Tap("Filters/Styler");
    // The filter was applied from page two, so the list has to return to a page that exists.
    EXPECT_EQ(driver.TextOf("Page"), "1 OF 1");
    EXPECT_THAT(ShownRacers(), ElementsAre("Sugar Rush", "Skink"));
    driver.Tap("Filters/Mecha");
    EXPECT_THAT(ShownRacers(), ElementsAre("Longshot", "Bulkhead", "Hexadecimal"));

    driver.Tap("Home");
    driver.WaitUntilGone("SelectDrivonScreen");
    EXPECT_THAT(driver.TextOf("RacerButton"), HasSubstr("Sugar Rush"));
    Open("RacerButton", "SelectDrivonScreen");
    // The chosen racer moves to the front once the screen opens again. It still stood in its old
    // place while the screen was open.
    EXPECT_THAT(ShownRacers(), ElementsAre("Sugar Rush", "Longshot", "Sovereign", "Skink", "Bulkhead", "Hexadecimal"));

    // The list outlives a screen that covers it.
    driver.Tap("FACTION POWERS");
    driver.WaitUntil([&] { return driver.Find("HowToPlayScreen") != nullptr; }, "the rules");
    // The rules are one screen reached by two ways: the faction button opens them at the factions,
    // and the help button below at the racers.
    EXPECT_THAT(SectionsShown(driver), ElementsAre(static_cast<int>(HowToPlaySection::Factions)));
    driver.TapWhenReady("HowToPlayScreen/Back");
    driver.WaitUntilGone("HowToPlayScreen");
    driver.Tap("SelectDrivonScreen/Help");
    driver.WaitUntil([&] { return driver.Find("HowToPlayScreen") != nullptr; }, "the rules");
    EXPECT_THAT(SectionsShown(driver), ElementsAre(static_cast<int>(HowToPlaySection::Drivons)));
    driver.TapWhenReady("HowToPlayScreen/Back");
    driver.TapWhenReady("SelectDrivonScreen/Next");
    // Turning to page two still gives the same racers, so the cover has neither emptied nor
    // reordered the list.
    EXPECT_THAT(ShownRacers(), ElementsAre("Snitch", "P.I.M"));

    driver.Tap("CREATE");
    driver.WaitUntil([] { return Scenes::IsLoaded("DrivonsTestScene"); }, "the racer test scene");
    // The test scene is loaded beside the menu and does not replace it.
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
}

TEST_F(Collection, TheChosenRacerLeadsAndTheDefaultOneEndsTheList) {
    SignInOwning("racers", 3);
    const auto player = PlayerDataProvider::Get();
    // A copy, because the cases below overwrite the player's list. The references a, b, c and pim
    // point into this copy and stay valid.
    const std::vector<std::shared_ptr<BotWrapper>> owned = player->drivonDataList;
    // Three seeded racers and the default one, which the account has on top of them.
    ASSERT_EQ(owned.size(), 4u);
    ASSERT_TRUE(owned[3]->IsDefaultBot());
    const auto &a = owned[0], &b = owned[1], &c = owned[2], &pim = owned[3];
    const std::string A = a->botData->name, B = b->botData->name, C = c->botData->name;

    // The default racer goes to the end first, and then the chosen one trades places with the
    // first. From {pim, a, b} with b chosen, this gives a, b, pim and then b, a, pim. With the
    // default racer chosen in {a, b, pim}, it trades with a, which gives pim, b, a.
    const struct {
        std::vector<std::shared_ptr<BotWrapper>> list;
        std::shared_ptr<BotWrapper> chosen;
        std::vector<std::string> shown;
    } cases[] = {
        {{a, b, pim}, b, {B, A, "P.I.M"}},
        // As when a racer is added after the default one: the others keep their order.
        {{pim, a, b}, b, {B, A, "P.I.M"}},
        {{pim, a, b, c}, a, {A, B, C, "P.I.M"}},
        {{a, b, pim}, pim, {"P.I.M", B, A}},
    };
    for (const auto& [list, chosen, shown] : cases) {
        // The list and the choice are set while the screen is closed, because the order is made
        // when it opens.
        player->drivonDataList = list;
        player->SelectDrivon(chosen);
        Open("RacerButton", "SelectDrivonScreen");
        EXPECT_EQ(ShownRacers(), shown) << chosen->botData->name;
        driver.Tap("Home");
        driver.WaitUntilGone("SelectDrivonScreen");
    }
}

TEST_F(Collection, APlayerWhoOwnsNothingHasTheDefaultsAndIsOfferedACapsule) {
    // SignInOwning seeds the racers alone, so the masks are set to none here before it signs in.
    sandbox.SetSeed("/rules/newAccount/masks", "0");
    SignInOwning("racers", 0);
    driver.WaitForText("White Mask");
    // Set before the screen opens. In this environment the CREATE button, which leads to the test
    // scene, is not there.
    ServiceLocator::Get<EnvironmentSettingsProvider>()->SetEnvironment(EnvironmentKind::PROD);
    Open("RacerButton", "SelectDrivonScreen");
    EXPECT_THAT(ShownRacers(), ElementsAre("P.I.M"));
    EXPECT_FALSE(driver.Find("CREATE"));
    const auto pim = driver.Find("SelectDrivonScreen")->Get<SelectDrivonScreen>()->drivonCardUIs.front();
    // The default racer's model has a portrait of its own, apart from the one that the other
    // racers use.
    driver.WaitUntil([&] { return pim->pimRacerPortrait->IsActiveAndEnabled(); }, "the race model");
    EXPECT_FALSE(driver.CanTap("Filters/Tek"));
    Shot("SelectDrivonScreen-default");

    driver.Tap("BUY A CAPSULE");
    Open("NavigationBar/MASKS", "SelectAvatarMaskScreen");
    EXPECT_THAT(driver.TextOf("SelectAvatarMaskScreen/Slots"), "White Mask WEARING");
    driver.Tap("BUY A MASK");
    // One link from the capsule and one from the mask. They open outside the client, so the test
    // just counts them.
    EXPECT_EQ(openedLinks.size(), 2u);
}

TEST_F(Collection, TheDetailsPageThroughTheRacersWithTheirRecords) {
    SignInOwning("racers", 2);
    // The second racer in the list is given a record before its details open. The cast to a
    // reference throws if the racer's data is of another type, so the test would not go on with a
    // wrong one.
    auto& longshot = dynamic_cast<DrivonData&>(*PlayerDataProvider::Get()->drivonDataList[1]->botData);
    longshot.TotalRaces = 3;
    longshot.TotalRaceWins = 2;

    Open("RacerButton", "SelectDrivonScreen");
    driver.Tap("Slots/Longshot");
    driver.Tap("DETAILS");
    driver.WaitForText("Longshot - Genesis");
    driver.WaitUntilGone("Dialog/PictureLoading");
    EXPECT_FALSE(driver.Find("Dialog/PictureError"));
    Shot("DrivonTraitsPopup");
    // Two racers and the default one make three pages, and Longshot is the second of them.
    EXPECT_EQ(driver.TextOf("Dialog/Page"), "2 of 3");
    // Two wins in three races are 66.7 percent, shown rounded to 67.
    EXPECT_EQ(driver.TextOf("Performance"), "3 RACES 2 WINS 0 KNOCK-OUTS 67% WIN RATE");
    EXPECT_THAT(driver.TextOf("FactionPower"), testing::MatchesRegex("TEK POWER [0-9]+"));
    EXPECT_EQ(driver.TextOf("Traits"),
              "FACE HUNTR rare TOP BODY HUNTR rare BOTTOM BODY HUNTR common "
              "SHOULDERS HUNTR rare ARMS HUNTR common LEGS WZRD common");

    driver.Tap("Dialog/Previous");
    // The record was set for Longshot alone. Here the rate is a dash and not a percentage.
    EXPECT_THAT(driver.TextOf("Performance"), HasSubstr("- WIN RATE"));
    EXPECT_FALSE(driver.CanTap("Dialog/Previous"));

    driver.Tap("Dialog/Next");
    driver.Tap("Dialog/Next");
    Shot("DrivonTraitsPopup-default");
    // The default racer is last and has no record, traits or faction, so these parts are hidden
    // and not shown empty.
    for (const char* part : {"Performance", "Traits", "FactionPower"}) EXPECT_FALSE(driver.Find(part)) << part;
    EXPECT_FALSE(driver.CanTap("Dialog/Next"));
}

TEST_F(Collection, FromAnArenaTheRacersLeadBackToIt) {
    SignIn();
    driver.TapWhenReady("PLAY NOW");
    driver.TapWhenReady("SINGLE PLAYER");
    Open("ArenaLobbyScreen/RacerButton", "SelectDrivonScreen");
    // Opened from an arena, the racers have no navigation bar, so the player goes back to the
    // arena and not sideways into another collection.
    EXPECT_FALSE(driver.Find("SelectDrivonScreen/NavigationBar"));
    Choose("P.I.M");
    driver.Tap("Back");
    driver.WaitUntilGone("SelectDrivonScreen");
    EXPECT_THAT(driver.TextOf("ArenaLobbyScreen/RacerButton"), HasSubstr("P.I.M"));
    Shot("ArenaLobbyScreen-choices");
}

TEST_F(Collection, TheChosenRacerAndMaskGoIntoTheRace) {
    SignIn();
    Open("MaskButton", "SelectAvatarMaskScreen");
    Choose("Night Oni");
    Open("NavigationBar/RACERS", "SelectDrivonScreen");
    Choose("Skink");
    // Both are copied, so the comparisons below do not depend on what becomes of the player's data
    // when the race loads. The default racer is the last in the list.
    const BotData skink = *PlayerDataProvider::Get()->selectedDrivon->botData;
    const BotData pim = *PlayerDataProvider::Get()->drivonDataList.back()->botData;
    // If the two racers had equal values, the checks at the end could not tell the chosen racer
    // from the default one.
    ASSERT_NE(skink.Durability, pim.Durability);
    ASSERT_NE(skink.MaxSpeed, pim.MaxSpeed);

    driver.Tap("SelectDrivonScreen/Home");
    for (const char* step : {"PLAY NOW", "SINGLE PLAYER", "ArenaLobbyScreen/Play"}) driver.TapWhenReady(step);
    const auto isTheMask = [](const Ref<RemoteRawImage>& image) { return image->url.ends_with("/night-oni.png"); };
    // Collected during the wait, because the versus screen has gone by the time the health bar
    // appears. A check after the wait would come too late.
    bool onTheVersusScreen = false;
    driver.WaitUntil(
        [&] {
            for (const auto& side : Scenes::FindAll<RaceLoadingUserAvatarData>())
                onTheVersusScreen |= side->IsActiveAndEnabled() && isTheMask(side->avatarImage);
            return std::ranges::any_of(Scenes::FindAll<HealthBarUI>(),
                                       [&](const auto& bar) { return isTheMask(bar->maskImage); });
        },
        "the mask");
    EXPECT_TRUE(onTheVersusScreen);

    driver.WaitUntil([] { return static_cast<bool>(Scenes::Find<PlayerBotView>()); }, "the racer");
    driver.Wait(1);
    const Ref<PlayerBotView> view = Scenes::Find<PlayerBotView>();
    // The default racer's body is part of the view and has to be off when another racer is shown.
    EXPECT_FALSE(view->GetObject().Find("pim")->IsActiveSelf());
    // Without a single piece, the loop below would pass without checking anything.
    ASSERT_FALSE(view->BotBody().empty());
    for (const auto& piece : view->BotBody()) EXPECT_TRUE(piece->GetObject().GetInParents<CustomDrivonDataContainer>());

    // GetBot asks for a frame that can be changed, while the verified one is constant. The test
    // just reads through it, since a write would alter the running simulation.
    const sim::Bot& racer = sim::GetBot(const_cast<sim::SimFrame&>(SimRunner::DefaultGame()->Verified()),
                                        PlayersRefContainer::MainPlayerRef());
    EXPECT_EQ(racer.HealthAttribute.maxHealth, sim::Fixed(skink.Durability));
    // The speed is converted as a float in the same way on both sides, so the two can be compared
    // for equality.
    EXPECT_EQ(racer.Velocity.MaxBaseSpeed, sim::Fixed::FromFloat(skink.MaxSpeed));
}

TEST_F(Collection, TheRacerButtonIsOffWhileRacersAreNotOffered) {
    // The setting is read with the configuration, so it is seeded before the sign-in.
    sandbox.SetSeed("/configs/general_settings/DrivonsEnabled", "false");
    SignIn();
    // The mask button shows that the lobby is ready for taps. Otherwise the racer button might be
    // off merely because the screen was still loading.
    driver.WaitUntil([&] { return driver.CanTap("MaskButton"); }, "the mask button");
    EXPECT_FALSE(driver.CanTap("RacerButton"));
    EXPECT_THAT(driver.TextOf("RacerButton"), HasSubstr("COMING"));
}

}  // namespace
}  // namespace tandor::test
