/*
 * Checks which screens stand after they are opened, queued, switched and closed through the
 * manager's static calls. The fixture gives a manager a catalogue of three screens and registers
 * it as a service before a test begins. Screens come and go while the engine steps, so the checks
 * of what is visible go through Showing, which steps first and then names the screens found in the
 * scene. The popup carries a context and a close button, so it can show which request it was
 * opened for and close itself.
 */
#include "client/screens/tandor_screen_manager.h"

#include "client/app/service_locator.h"
#include "client/screens/appearing/appearing_behaviours.h"
#include "client/screens/framework/screen_manager_debug_data.h"
#include "client/screens/loading/screen_settings_provider.h"
#include "client/screens/navigation_buttons.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/ui/ui.h"
#include "tests/support/engine_test.h"
#include "tests/support/main/log_capture.h"

namespace tandor {
namespace {

struct NoteContext {
    std::string text;
};

struct NotePopup : UIScreen<NoteContext> {
    std::string text;
    Ref<ui::Button> closeButton;

    Task<> Initialize(std::shared_ptr<NoteContext> context) override {
        // A null context gives "none", which tells a popup opened without a context from one with
        // an empty note.
        text = context ? context->text : "none";
        return {};
    }
};

struct HomeScreen : UIScreen<> {};
struct GarageScreen : UIScreen<> {};
struct UnlistedScreen : UIScreen<> {};

// HomeScreen and GarageScreen reach this overload by conversion to their base, while NotePopup
// matches its own overload exactly.
void BuildLayout(UIScreen<>&) {}

void BuildLayout(NotePopup& popup) {
    popup.closeButton = ui::Add<ui::Button>(popup, "Close");
    popup.closeButton->GetObject().Add<CloseScreenButton>();
}

class TandorScreenManagerTest : public test::EngineTest {
protected:
    TandorScreenManagerTest() {
        const Ref<TandorScreenManager> screens = Object::Create("Screens")->Add<TandorScreenManager>();
        screens->mobileScreens = std::make_shared<ScreenSettingsProvider>("initial");
        // UnlistedScreen stays out of the catalogue, and the test of a missing screen depends on
        // that.
        screens->mobileScreens->AddShipped<HomeScreen, GarageScreen, NotePopup>();
        screens->Initialize();
        ServiceLocator::Register(screens);
    }

    // Three steps let pending requests finish before the look. The names come in the order in
    // which FindAll gives the screens, and no screen at all gives an empty string.
    std::string Showing() {
        Step(3);
        std::vector<std::string> names;
        for (const Ref<IScreen>& screen : Scenes::FindAll<IScreen>()) names.push_back(screen->Id().ToString());
        return Join(names, " ");
    }
};

TEST_F(TandorScreenManagerTest, SwitchingAndGoingBackCloseTheRightScreens) {
    TandorScreenManager::Open<HomeScreen>();
    TandorScreenManager::Open<GarageScreen>();
    // The stack holds Home and Garage. CloseLast takes away Garage, the newer one, and the popup
    // lands on Home.
    TandorScreenManager::SwitchTo<NotePopup>(SwitchMode::CloseLast);
    EXPECT_EQ(Showing(), "HomeScreen NotePopup");
    EXPECT_EQ(Scenes::Find<NotePopup>()->text, "none");

    TandorScreenManager::BackTo<HomeScreen>();
    EXPECT_EQ(Showing(), "HomeScreen");
    // Garage was closed above, so this goes back to a screen that is no longer open: it is opened,
    // and Home goes.
    TandorScreenManager::BackTo<GarageScreen>();
    EXPECT_EQ(Showing(), "GarageScreen");

    // A mode of no known kind closes nothing.
    TandorScreenManager::SwitchTo<HomeScreen>(static_cast<SwitchMode>(7));
    EXPECT_EQ(Showing(), "GarageScreen HomeScreen");
}

TEST_F(TandorScreenManagerTest, ABackButtonClosesTheTopScreenWhereverItIs) {
    const Ref<ui::Button> back = Object::Create("Back", [](Object& root) {
                                     root.Add<ui::Button>();
                                     root.Add<BackButton>();
                                 })->Get<ui::Button>();
    const Ref<ui::Button> bound = Object::Create("Bound", [](Object& root) {
                                      root.Add<ui::Button>();
                                      // Set inside the building function, before Create returns,
                                      // so a click on this button changes nothing below, while a
                                      // direct call of Back still closes the top screen.
                                      root.Add<BackButton>()->subscribeAutomatically = false;
                                  })->Get<ui::Button>();

    TandorScreenManager::Open<HomeScreen>();
    TandorScreenManager::Open<GarageScreen>();
    TandorScreenManager::Open<NotePopup>();
    EXPECT_EQ(Showing(), "HomeScreen GarageScreen NotePopup");
    back->Clicked.Raise();
    EXPECT_EQ(Showing(), "HomeScreen GarageScreen");
    bound->Clicked.Raise();
    EXPECT_EQ(Showing(), "HomeScreen GarageScreen");
    bound->GetObject().Get<BackButton>()->Back();
    EXPECT_EQ(Showing(), "HomeScreen");
    TandorScreenManager::Back();
    // Only one screen was left, so this second call meets an empty stack.
    TandorScreenManager::Back();
    EXPECT_EQ(Showing(), "");
}

TEST_F(TandorScreenManagerTest, TheFacadeShowsItsCatalogueAndTheManagersState) {
    const auto screens = ServiceLocator::Get<TandorScreenManager>();
    EXPECT_EQ(screens->GetScreenSettingsProvider(), screens->mobileScreens.get());

    TandorScreenManager::Open<HomeScreen>();
    // Garage isn't open, so the popup waits in the queue under Garage's id and doesn't count on
    // the stack.
    TandorScreenManager::Enqueue<NotePopup>(ScreenTypeProvider::Get<GarageScreen>());
    ScreenManagerDebugData debug;
    // No step comes between Open and this reading: the stack holds the request for Home from the
    // moment it is made.
    screens->GatherDebugData(debug);
    ASSERT_EQ(debug.ScreenStack.size(), 1u);
    EXPECT_EQ(debug.ScreenStack.front().Id, ScreenTypeProvider::Get<HomeScreen>());
    EXPECT_EQ(debug.ScreenQueue.at(ScreenTypeProvider::Get<GarageScreen>()).size(), 1u);
}

TEST_F(TandorScreenManagerTest, AQueuedPopupGetsItsContextAndClosesItself) {
    TandorScreenManager::Open<HomeScreen>();
    TandorScreenManager::Enqueue<NotePopup>(NoteContext{"Hello"});
    EXPECT_TRUE(TandorScreenManager::IsPlanned<NotePopup>());
    EXPECT_EQ(Showing(), "HomeScreen NotePopup");

    const Ref<NotePopup> popup = Scenes::Find<NotePopup>();
    EXPECT_EQ(popup->text, "Hello");
    popup->closeButton->Clicked.Raise();
    EXPECT_EQ(Showing(), "HomeScreen");
    // A Ref turns false once its object is destroyed, so the popup is gone and not just hidden.
    EXPECT_FALSE(popup);
}

TEST_F(TandorScreenManagerTest, AScreenOutsideTheCatalogueIsReportedAndPassedOver) {
    const test::LogCapture log;
    TandorScreenManager::Open<UnlistedScreen>();
    TandorScreenManager::Open<HomeScreen>();
    EXPECT_EQ(Showing(), "HomeScreen");
    EXPECT_GT(log.Count("AssetReferenceScreen for screen 'UnlistedScreen' wasn't found!"), 0);
}

TEST_F(TandorScreenManagerTest, EachScreenIsDrawnByItsPlaceInTheStackAndClosesOnlyItsOwnRequest) {
    EXPECT_EQ(TandorScreenManager::GetTopScreen(), ScreenTypeId::None);
    TandorScreenManager::Open<NotePopup>(NoteContext{"first"});
    // Called for its steps alone, so that the first popup exists before the other screens are
    // asked for.
    Showing();
    // Both popup requests share one screen id, so only the Guid tells them apart.
    const Guid first = TandorScreenManager::GetOpenedScreens().front().ScreenGuid;
    TandorScreenManager::Open<HomeScreen>();
    TandorScreenManager::Open<NotePopup>(NoteContext{"second"});
    Showing();

    // The popup was made first, so only its drawing order puts it over the home screen.
    const Ref<NotePopup> note = Scenes::Find<NotePopup>();
    const Ref<HomeScreen> home = Scenes::Find<HomeScreen>();
    // From the bottom the stack is popup, Home, popup. Home is second and gets 2, and the newer
    // popup request is third and gets 3.
    EXPECT_EQ(home->GetObject().Get<ui::Canvas>()->sortingOrder, 2);
    EXPECT_EQ(note->GetObject().Get<ui::Canvas>()->sortingOrder, 3);
    EXPECT_GT(note->GetObject().SiblingIndex(), home->GetObject().SiblingIndex());

    note->closeButton->Clicked.Raise();
    const ScreenList opened = TandorScreenManager::GetOpenedScreens();
    ASSERT_EQ(opened.size(), 2u);
    // The list runs from the top of the stack down. With the second popup request gone, Home is on
    // top at index 0 and the first popup request lies under it at index 1.
    EXPECT_EQ(opened[0].Id, ScreenTypeProvider::Get<HomeScreen>());
    EXPECT_EQ(opened[1].ScreenGuid, first);
}

TEST_F(TandorScreenManagerTest, AScreenWithoutABehaviourAppearsAtOnceAndIsNeverItsOwnBehaviour) {
    // Every screen is an appearing behaviour of a kind, and would show through itself for ever.
    const Ref<Object> root = Object::Create("Self", [](Object& object) { object.Add<HomeScreen>(); });
    Step();
    ASSERT_TRUE(root->Get<InstantAppearingBehaviour>());
    const Ref<HomeScreen> screen = root->Get<HomeScreen>();

    // No step follows the call, so the task has to be finished by the time Show returns.
    EXPECT_TRUE(screen->Show().IsDone());
    const Ref<ui::Group> group = root->Get<ui::Group>();
    EXPECT_EQ(screen->State(), ScreenState::Shown);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(screen->Hide().IsDone());
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(TandorScreenManagerTest, ClosingAllKeepsTheQueueOnlyWhenAskedTo) {
    TandorScreenManager::Open<HomeScreen>();
    TandorScreenManager::Enqueue<NotePopup>(ScreenTypeProvider::Get<GarageScreen>());
    // These arguments keep the queue, and the defaults used below clear it. Garage never opens
    // here, so the popup stays planned without showing.
    TandorScreenManager::CloseAll(true, false);
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(TandorScreenManager::IsPlanned<NotePopup>());
    TandorScreenManager::CloseAll();
    EXPECT_FALSE(TandorScreenManager::IsPlanned<NotePopup>());
}

}  // namespace
}  // namespace tandor
