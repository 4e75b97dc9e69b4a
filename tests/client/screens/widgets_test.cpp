/*
 * Builds single widgets in code and checks what a player would see and be able to press. A test
 * puts its widget on the canvas or on a bare object, fills in the fields that the widget works
 * with, and then lets the driver move the pointer, tap or pass time. Start-up work and animations
 * run with the frames, so the tests step or wait before they read such results. Services such as
 * the cursor, the sprite database and the environment are registered only by the tests that need
 * them, and two tests assert that the cursor service is absent.
 */
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "client/kit/kit.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/buttons/button_helpers.h"
#include "client/screens/buttons/button_with_tooltip.h"
#include "client/screens/buttons/change_color_basic_button.h"
#include "client/screens/buttons/cursor_manager.h"
#include "client/screens/buttons/lobby_button.h"
#include "client/screens/widgets/base_pagination_screen.h"
#include "client/screens/widgets/card_effect_to_ui_system.h"
#include "client/screens/widgets/flexible_grid.h"
#include "client/screens/widgets/loading_ui_element.h"
#include "client/screens/widgets/rect_mover.h"
#include "client/screens/widgets/sliced_filled_tween_extension.h"
#include "client/screens/widgets/ui_timer.h"
#include "platform/engine/animation/animator.h"
#include "tests/support/opened_links.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, ALobbyButtonRestsWhileLoadingAndComesBackWithItsFee) {
    const auto cursor = Object::Create("Cursor")->Add<CursorManager>();
    Ref<LobbyButton> button;
    canvas.GetObject().AddChild("Lobby", [&](Object& root) {
        ui::Edit(root);
        button = kit::PrimaryButton<LobbyButton>(root, "").Named("Go").At(ui::Anchor::Center);
        button->payArenaLayoutCostFee = kit::Text(button, theme::Heading);
        // The layout is the fee label's own object, so switching the layout on or off shows or
        // hides the fee itself.
        button->payArenaLayout = button->payArenaLayoutCostFee->GetObject();
        button->playNowLayout = kit::Text(button, "PLAY").GetObject();
        button->iconArrow = kit::Icon(button, "chevron-right").GetObject();
    });
    button->SetLobbyButton(true, 50);

    button->ShowLoading(true);
    // A second call while the button is already loading. The one StopLoading below must undo both.
    button->ShowLoading(false);
    // The centre of the canvas, where the button is anchored, so the pointer is over it while it
    // rests and still raises no hover.
    driver.MoveTo({960, 540});
    EXPECT_FALSE(driver.CanTap("Go"));
    EXPECT_FALSE(cursor->ShowsHover());
    EXPECT_EQ(driver.TextOf("Go"), "");

    button->StopLoading(true);
    // The pointer leaves first, so that the hover after it is a fresh entry into the button.
    driver.MoveTo({10, 10});
    driver.Hover("Go");
    EXPECT_TRUE(cursor->ShowsHover());
    // The fee of 50 set before loading is back, and "PLAY" stays hidden because the button was set
    // up to ask for a fee.
    EXPECT_EQ(driver.TextOf("Go"), "50");
    driver.MoveTo({10, 10});
    EXPECT_FALSE(cursor->ShowsHover());
}

TEST_F(Widgets, AButtonsLoadingBarPulsesInPlaceOfItsCaption) {
    Ref<ButtonWithLoader> button;
    canvas.GetObject().AddChild("Loader", [&](Object& root) {
        ui::Edit(root);
        button = kit::PrimaryButton<ButtonWithLoader>(root, "SAVE").At(ui::Anchor::Center);
        // The labels listed here give way to the loading bar, so the caption has to be among them
        // to vanish and return.
        button->buttonTexts = {button->caption};
        BuildLoadingBar(*button, theme::Text);
    });
    const auto squares = button->loadingBar->squaresToAnimate;
    driver.Step();
    EXPECT_FALSE(button->loadingBar->GetObject().IsActiveSelf());
    EXPECT_TRUE(driver.Shows("SAVE"));

    // With false the bar takes the caption's place, but the button can still be tapped and its
    // loading flag stays unset.
    button->ShowLoading(false);
    EXPECT_FALSE(driver.Shows("SAVE"));
    EXPECT_TRUE(driver.CanTap(button->GetObject()));
    driver.Wait(0.4);
    // The squares fade one after another, so after 0.4 seconds the first is fainter than the last.
    EXPECT_LT(squares.front()->color.a, squares.back()->color.a);
    EXPECT_FALSE(button->loading);

    button->StopLoading(true);
    EXPECT_TRUE(driver.Shows("SAVE"));
    EXPECT_FALSE(button->loadingBar->GetObject().IsActiveSelf());
}

TEST_F(Widgets, ADelayedButtonStartsItsWaitAnewEachTimeItAppears) {
    const auto button = kit::PrimaryButton(canvas, "OK").At(ui::Anchor::Center).With<EnableButtonOverTime>();
    driver.Wait(2);
    button->SetActive(false);
    button->SetActive(true);
    // Four seconds have passed in all, but only two since the button came back. It is still shut
    // here and opens by 3.1 seconds, so the wait counts from the last appearance; a wait that ran
    // on from the first would be over already.
    driver.Wait(2);
    EXPECT_FALSE(driver.CanTap("OK"));
    driver.Wait(1.1);
    EXPECT_TRUE(driver.CanTap("OK"));
}

TEST_F(Widgets, PagingStopsAtBothEndsEvenWithNothingToShow) {
    const auto row = kit::Row(canvas);
    Pagination pages;
    pages.paginationPrevious = kit::SecondaryButton(row, "PREVIOUS");
    pages.paginationNext = kit::SecondaryButton(row, "NEXT");
    pages.paginationText = kit::Text(row, theme::Heading);

    // Thirteen entries at six to a page make three pages, since two pages hold only twelve.
    pages.InitialSetup(13);
    // Two turns reach the last page, and the other three must leave it there.
    for (int turn = 0; turn < 5; ++turn) pages.OnShowNextPagination();
    EXPECT_EQ(pages.paginationText->Text(), "3 OF 3");
    EXPECT_EQ(pages.GetIndexChunk().indexFrom, 12);
    // The end of the chunk is 12 + 6 and isn't cut to the 13 entries, so whoever walks the chunk
    // has to stop at the end of the list.
    EXPECT_EQ(pages.GetIndexChunk().indexTo, 18);
    EXPECT_FALSE(driver.CanTap("NEXT"));

    pages.InitialSetup(0);
    pages.OnShowNextPagination();
    // With no entries the page count is 0 while the current page stays at 1, and neither button
    // can be tapped.
    EXPECT_EQ(pages.paginationText->Text(), "1 OF 0");
    EXPECT_FALSE(driver.CanTap("NEXT") || driver.CanTap("PREVIOUS"));
}

TEST_F(Widgets, ATooltipShowsOnItsSideWithItsMessage) {
    using Side = ButtonWithTooltip::SideOfTooltip;
    Ref<ButtonWithTooltip> button;
    std::vector<Ref<ui::Label>> tips;
    canvas.GetObject().AddChild("Tipped", [&](Object& root) {
        ui::Edit(root);
        button = kit::PrimaryButton<ButtonWithTooltip>(root, "INFO").At(ui::Anchor::Center);
        // The order here fixes the indices used below: tips[0] is the left one and tips[2] the
        // right one.
        for (const Side side : {Side::Left, Side::Up, Side::Right, Side::Down}) {
            tips.push_back(kit::Text(root, "?"));
            button->tooltips.push_back({side, tips.back()->GetObject(), tips.back()});
        }
        button->tooltipSide = Side::Right;
        button->tooltipMessage = "Costs two pulses";
        button->OnPointerEnterEvent.Subscribe(*button, &ButtonWithTooltip::OnShowTooltip);
        button->OnPointerExitEvent.Subscribe(*button, &ButtonWithTooltip::OnHideTooltip);
    });
    driver.Step();
    // The tooltips were built visible, and the first step hides them before the pointer has come
    // near.
    EXPECT_FALSE(driver.Shows("?"));
    EXPECT_FALSE(driver.Shows("Costs two pulses"));

    driver.Hover("INFO");
    EXPECT_TRUE(driver.Shows("Costs two pulses"));
    // The message goes only into the label of the chosen side. The left one keeps its "?" and
    // stays hidden.
    EXPECT_EQ(tips[2]->Text(), "Costs two pulses");
    EXPECT_EQ(tips[0]->Text(), "?");
    EXPECT_FALSE(driver.Shows("?"));
    driver.MoveTo({10, 10});
    EXPECT_FALSE(driver.Shows("Costs two pulses"));
}

TEST_F(Widgets, AColourButtonLightsUpUnderThePointerOnlyWhileItCanBePressed) {
    // Four different colours, so that a check can't pass with the wrong one of them.
    const Color base = theme::Cyan, hover = theme::Amber, label = theme::Panel, hoverLabel = theme::Pink;
    Ref<ChangeColorBasicButton> button;
    canvas.GetObject().AddChild("Coloured", [&](Object& root) {
        ui::Edit(root);
        const auto face = kit::Surface(root, {.color = base}).Size(300, 120).At(ui::Anchor::Center);
        button = face.With<ChangeColorBasicButton>();
        button->labelText = kit::Text(face, "GO");
        button->hoverButtonColor = hover;
        button->baseButtonLabelColor = label;
        button->hoverButtonLabelColor = hoverLabel;
    });
    driver.Step();
    // Without a cursor service the button works all the same.
    ASSERT_FALSE(ServiceLocator::TryGet<CursorManager>());
    // The test never sets this field: the button takes its base colour from the surface that it
    // sits on.
    EXPECT_EQ(button->baseButtonColor, base);
    EXPECT_EQ(button->labelText->color, label);

    driver.Hover("GO");
    EXPECT_EQ(button->baseImage->color, hover);
    EXPECT_EQ(button->labelText->color, hoverLabel);
    driver.Tap("GO");
    // The pointer is still over the button, so it is the tap that ends the hover colour.
    EXPECT_EQ(button->baseImage->color, base);
    driver.MoveTo({10, 10});
    EXPECT_EQ(button->labelText->color, label);

    button->SetInteractable(false);
    // Called directly and not through the pointer, so the handler itself has to refuse while the
    // button can't be pressed.
    button->OnMouseHover();
    EXPECT_EQ(button->baseImage->color, base);
}

TEST_F(Widgets, ALinkButtonOpensItsAddressOrTheOneItIsGiven) {
    const OpenedLinks opened;
    const auto link = Object::Create("Link")->Add<ButtonHelperOpenLink>();
    link->URL = "https://tandor.example/news";
    link->OpenLink();
    // The static overload takes its address from the argument and needs no button, so the URL
    // field set above plays no part.
    ButtonHelperOpenLink::OpenLink("https://tandor.example/help");
    EXPECT_EQ(opened.links, (std::vector<std::string>{"https://tandor.example/news", "https://tandor.example/help"}));
}

TEST_F(Widgets, AFlexibleGridFitsItsCellsAndSurvivesBeingEmpty) {
    const auto grid = ui::Add<FlexibleGridWithVerticalFitter>(canvas, "Grid").At(ui::Anchor::TopLeft).Width(320);
    for (const auto type :
         {FlexibleGrid::FitType::Uniform, FlexibleGrid::FitType::FixedRows, FlexibleGrid::FitType::FixedColumns}) {
        grid->fitType = type;
        // With no children and no rows or columns there is nothing to share the space among, and
        // the fitted height must still come out as 0.
        grid->rows = grid->columns = 0;
        EXPECT_EQ(grid.GetBox().Size().y, 0);
    }

    // The loop has left the type at FixedColumns. Of the width of 320, two gaps take 20 and leave
    // 300, so each of the three cells is 100 wide and, being square, 100 high.
    grid->columns = 3;
    grid->squareCell = true;
    grid->spacing = {10, 20};
    Ref<ui::Box> last;
    for (int cell = 0; cell < 7; ++cell) last = ui::AddBox(grid);
    // The seventh cell opens the third row. Two rows of 100 + 20 lie above it, so it spans 240 to
    // 340 from the top, and its lower edge is at 1080 - 340 because y grows upwards.
    EXPECT_EQ(last->Bounds(), Rect::FromSize({0, 1080 - 340}, {100, 100}));
    // Each of the three rows counts with its gap: 3 * (100 + 20) = 360.
    EXPECT_EQ(grid.GetBox().Size().y, 360);
}

TEST_F(Widgets, AFlexibleGridCountsItsRowsAndColumnsByItsFitType) {
    using enum FlexibleGrid::FitType;
    // The rows and columns are those that the grid must arrive at. For Uniform, six children need
    // a 3 by 3 grid: a cell is (300 - 60) / 3 = 80 wide and (210 - 30) / 3 = 60 high, and the
    // sixth child, in the third column of the second row, begins at 2 * 110 = 220 and 75. Width
    // keeps the three columns but only the two rows it needs, so its cells grow to (210 - 15) / 2
    // = 97.5 high.
    struct Case {
        FlexibleGrid::FitType type;
        int rows, columns;
        Vec2 cell;
        Vec2 lastCorner;
    };
    // Six children in 300 by 210, with a gap of 30 across and 15 down. The last corner is measured from the top.
    const Case cases[] = {
        {Uniform, 3, 3, {80, 60}, {220, 75}},     {Width, 2, 3, {80, 97.5f}, {220, 112.5f}},
        {Height, 3, 2, {135, 60}, {165, 150}},    {FixedRows, 1, 6, {40, 50}, {350, 0}},
        {FixedColumns, 6, 1, {40, 50}, {0, 325}},
    };
    const auto grid = ui::Add<FlexibleGrid>(canvas, "Grid").At(ui::Anchor::BottomLeft).Size(300, 210);
    grid->spacing = {30, 15};
    Ref<ui::Box> last;
    for (int cell = 0; cell < 6; ++cell) last = ui::AddBox(grid);
    for (const auto& [type, rows, columns, cell, lastCorner] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        grid->fitType = type;
        // With both flags off the two fixed types keep the cell size of 40 by 50 and may run past
        // the grid: six columns put the last cell at 5 * 70 = 350, beyond the width of 300. The
        // other three types work out their cell size all the same.
        grid->fitX = grid->fitY = false;
        grid->cellSize = {40, 50};
        // The grid writes its counts back into these fields, so they are reset for each case. For
        // the fixed types the 1 is also the input: one row gives six columns, and one column gives
        // six rows.
        grid->rows = grid->columns = 1;
        // Asking for the bounds lays the grid out, so the counts can only be read after this line.
        const Rect bounds = last->Bounds();
        EXPECT_EQ(grid->rows, rows);
        EXPECT_EQ(grid->columns, columns);
        EXPECT_NEAR(bounds.Size().x, cell.x, 0.01f);
        EXPECT_NEAR(bounds.Size().y, cell.y, 0.01f);
        EXPECT_NEAR(bounds.min.x, lastCorner.x, 0.01f);
        // Bounds are measured from the bottom of the grid and the table from its top. For Uniform
        // that gives 210 - (75 + 60) = 75.
        EXPECT_NEAR(bounds.min.y, 210 - (lastCorner.y + cell.y), 0.01f);
    }
}

TEST_F(Widgets, ARectMoverTakesItsBoxToEitherPlace) {
    Ref<RectMover> mover;
    canvas.GetObject().AddChild("Mover", [&](Object& root) {
        ui::Edit(root);
        mover = root.Add<RectMover>();
        mover->objectRect = kit::Surface(root, {}).Size(50).At(ui::Anchor::Center).GetBox();
        mover->position1Rect = ui::AddBox(root, "One").Size(10).At(ui::Anchor::BottomLeft, {100, 100});
        mover->position2Rect = ui::AddBox(root, "Two").Size(10).At(ui::Anchor::TopRight, {-100, -100});
        mover->animationDuration = 0.4f;
    });
    driver.Step();
    // The two marks hang on different corners, so places are compared as pivots on the canvas,
    // where they share one origin.
    const Vec2 one = mover->position1Rect->PivotOnCanvas(), two = mover->position2Rect->PivotOnCanvas();

    mover->MoveToPosition1Instant();
    EXPECT_EQ(mover->objectRect->PivotOnCanvas(), one);
    mover->MoveToPosition2();
    driver.Wait(0.2);
    const Vec2 halfway = mover->objectRect->PivotOnCanvas();
    // Half of the 0.4 seconds has gone. The box only has to be clearly between the marks, so the
    // check holds for any easing that moves steadily from one to the other.
    EXPECT_GT(halfway.x, one.x + 1);
    EXPECT_LT(halfway.x, two.x - 1);
    driver.Wait(0.3);
    EXPECT_EQ(mover->objectRect->PivotOnCanvas(), two);

    // The instant move also ends the one under way.
    mover->MoveToPosition1();
    driver.Wait(0.1);
    mover->MoveToPosition2Instant();
    EXPECT_EQ(mover->objectRect->PivotOnCanvas(), two);
    // Longer than a whole move, so a move that was still alive would have carried the box back to
    // the first mark.
    driver.Wait(0.5);
    EXPECT_EQ(mover->objectRect->PivotOnCanvas(), two);
}

TEST_F(Widgets, ALoadingImageSpinsThroughTheEightMarksUntilItStops) {
    // Each mark of each database has a sprite of its own, so that one can tell which shows.
    const auto marks = [](std::initializer_list<const char*> icons) {
        SpriteDatabase database{{{"Results", {}}}};
        // The number is raised before it is used, so the ids run from result_table_wins_1 to
        // result_table_wins_8.
        int mark = 0;
        for (const char* icon : icons)
            database.collection[0].Sprites.push_back(
                {Format("result_table_wins_{0}", ++mark), ui::Sprite::FromIcon(icon)});
        return database;
    };
    SpriteDatabaseManager shared, own;
    shared.spriteDatabase = marks({"sword", "shield", "fire", "heart", "star", "ghost", "crown", "chip"});
    own.spriteDatabase =
        marks({"coin", "cards", "trophy", "alert", "music-note", "account", "swap-horizontal", "earth"});
    const auto mark = [](const SpriteDatabaseManager& sprites, int number) {
        return sprites.GetSpriteById(Format("result_table_wins_{0}", number));
    };
    // Registered by address: the database remains a local of this test, while the other one is
    // handed to its widget directly.
    ServiceLocator::Register<SpriteDatabaseManager>(&shared);

    const auto registered = kit::Picture(canvas).Size(100).With<LoadingUIElement>();
    registered->loadingImage = registered->GetObject().Get<ui::Image>();
    const auto given = kit::Picture(canvas).Size(100).With<LoadingUIElement>();
    given->loadingImage = given->GetObject().Get<ui::Image>();
    // A database set on the widget goes before the registered one, as the different icons of the
    // two show.
    given->spriteDatabaseManager = own;
    registered->StartLoading();
    given->StartLoading();

    driver.Wait(0.1);
    EXPECT_EQ(registered->loadingImage->sprite, mark(shared, 1));
    EXPECT_EQ(given->loadingImage->sprite, mark(own, 1));
    const Quat early = registered->GetObject().transform.localRotation;
    driver.Wait(0.25);
    EXPECT_EQ(registered->loadingImage->sprite, mark(shared, 2));
    EXPECT_NE(registered->GetObject().transform.localRotation, early);
    // The readings fall at 0.1, 0.35 and 2.15 seconds. Marks of about a quarter of a second fit
    // them: eight take about two seconds, so the last reading is in the ninth turn, which is mark
    // 1 again.
    driver.Wait(1.8);
    EXPECT_EQ(registered->loadingImage->sprite, mark(shared, 1));

    registered->StopLoading();
    const Quat stopped = registered->GetObject().transform.localRotation;
    // Long enough for another mark to come up if the loading were still running.
    driver.Wait(0.5);
    EXPECT_EQ(registered->GetObject().transform.localRotation, stopped);
    EXPECT_EQ(registered->loadingImage->sprite, mark(shared, 1));
}

TEST_F(Widgets, SquaresPulseInTurnAndStopWhenHidden) {
    const auto first = kit::Surface(canvas, {}), second = kit::Surface(canvas, {});
    Ref<SequencialAnimFadeInOutAlpha> bar;
    canvas.GetObject().AddChild("Bar", [&](Object& root) {
        bar = root.Add<SequencialAnimFadeInOutAlpha>();
        bar->squaresToAnimate = {first, second};
    });

    // A quarter of a second in, the first square is more than half faded while the second still
    // waits its turn. After a full second the first is nearly opaque again.
    driver.Wait(0.25);
    EXPECT_LT(first->color.a, 0.5f);
    EXPECT_EQ(second->color.a, 1);
    driver.Wait(0.75);
    EXPECT_GT(first->color.a, 0.9f);

    bar->SetActive(false);
    const float alpha = second->color.a;
    driver.Wait(0.2);
    EXPECT_EQ(second->color.a, alpha);
}

TEST_F(Widgets, ABarFillsTowardsAnEndKeptBetweenEmptyAndFull) {
    const auto bar = kit::ProgressBar(canvas, theme::Cyan, 12).Get();
    // An end beyond the range is cut to it: 1.5 stops at 1 and -0.5 at 0. The same bar is used
    // throughout, so each fill starts from where the last one ended.
    for (const auto& [end, reached] :
         std::initializer_list<std::pair<float, float>>{{1.5f, 1}, {-0.5f, 0}, {0.25f, 0.25f}}) {
        SlicedFilledTweenExtension::DOFillAmount(bar, end, 0.5f);
        // A little longer than the half second of the fill, so the bar has come to rest.
        driver.Wait(0.6);
        EXPECT_FLOAT_EQ(bar->fillAmount, reached) << end;
    }
}

TEST_F(Widgets, ASecondMaterialDatabaseRemovesItselfAndLeavesTheFirstInService) {
    const auto first = Object::Create("Materials")->Add<UIMaterialDatabaseManager>();
    const auto second = Object::Create("MoreMaterials")->Add<UIMaterialDatabaseManager>();
    driver.Step();
    EXPECT_EQ(ServiceLocator::Get<UIMaterialDatabaseManager>(), first);
    // The Ref has turned false, so the second manager was destroyed and not merely left
    // unregistered.
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
}

TEST_F(Widgets, CardEffectsShowTheNumberThatTheirTypeIsAbout) {
    using enum sim::EEffectTypeBehavior;
    struct Case {
        sim::EEffectTypeBehavior type;
        float value;
        float seconds;
        std::string text;
    };
    // Damage shows its value, Burn its whole harm of 2 * 3 = 6, PulsesUp a signed count, and Stun
    // and SpeedUp their seconds. Seconds have one decimal, which is dropped when they are close
    // enough to a whole number: 3.02 becomes "3s", while 1.97 isn't close enough and is rounded to
    // "2.0s".
    const Case cases[] = {{Damage, 12.5f, 0, "12.5"}, {Burn, 2, 3, "6"},           {Stun, 0, 1.5f, "1.5s"},
                          {Stun, 0, 3.02f, "3s"},     {SpeedUp, 0, 1.97f, "2.0s"}, {PulsesUp, 2, 0, "+2"}};

    SpriteDatabaseManager sprites;
    sprites.spriteDatabase.collection = {{"Effects", {{"Effect", ui::Sprite::FromIcon("fire")}}}};
    for (const auto& [type, value, seconds, text] : cases) {
        sim::CardEffectData effect{.Description = "Effect",
                                   .EffectType = type,
                                   .Value = sim::Fixed::FromFloat(value),
                                   .BaseDurationInSeconds = sim::Fixed::FromFloat(seconds)};
        EXPECT_EQ(CardEffectToUISystem::GetItem(effect, sprites).value().value, text);
        // The description matched the id of the only sprite. Without it the same effect gives no
        // item at all.
        effect.Description.clear();
        EXPECT_FALSE(CardEffectToUISystem::GetItem(effect, sprites));
    }
}

TEST_F(Widgets, ATimerShowsThePartsOfItsSpanAndHidesItselfInProduction) {
    const auto environment = ServiceLocator::Register(std::make_shared<EnvironmentSettingsProvider>());
    const Ref<UITimer> timer = Object::Create("Timer")->Add<UITimer>();
    timer->timerText = ui::Add<ui::Label>(*canvas, "Time");

    // 3725 seconds are 3600 + 2 * 60 + 5. A part that is switched off is left out and not carried
    // into the next, so the minutes stay at 02 and don't become 62. 90061 seconds are a day and
    // 01:01:01, and the day is dropped as well.
    const std::tuple<bool, bool, std::int64_t, std::string> cases[] = {
        {true, true, 3725, "01h : 02m : 05s"},
        {false, true, 3725, "02m : 05s"},
        {false, false, 3725, "05s"},
        {true, true, 90061, "01h : 01m : 01s"},
    };
    for (const auto& [hours, minutes, seconds, text] : cases) {
        timer->showHours = hours;
        timer->showMinutes = minutes;
        timer->SetTimerText(seconds);
        EXPECT_EQ(timer->timerText->Text(), text) << seconds;
    }

    driver.Step();
    EXPECT_TRUE(timer->GetObject().IsActiveSelf());
    environment->SetEnvironment(EnvironmentKind::PROD);
    // Made after the change to production, so it meets that environment when it starts and
    // switches its object off within the step.
    const Ref<UITimer> hidden = Object::Create("Hidden")->Add<UITimer>();
    driver.Step();
    EXPECT_FALSE(hidden->GetObject().IsActiveSelf());
}

TEST_F(Widgets, AButtonTurnsItsAnimatorToItsStateAndWorksWithoutACursorService) {
    ASSERT_FALSE(ServiceLocator::TryGet<CursorManager>());
    Ref<BasicButton> button;
    canvas.GetObject().AddChild("Animated", [&](Object& root) {
        ui::Edit(root);
        button = kit::PrimaryButton<BasicButton>(root, "Go").Named("Go").At(ui::Anchor::Center);
        const Ref<Animator> animator = button->GetObject().Add<Animator>();
        // The button picks its states by these names, so they have to match what it asks the
        // animator for.
        animator->AddState("Normal", {.seconds = 0.1f});
        animator->AddState("Disabled", {.seconds = 0.1f});
    });
    const Ref<Animator> animator = button->GetObject().Get<Animator>();
    driver.Step();

    // Disabled comes twice, so that the way back into it is checked as well as the way out.
    for (const bool interactable : {false, true, false}) {
        button->SetInteractable(interactable);
        driver.Step();
        EXPECT_EQ(animator->CurrentState(), interactable ? "Normal" : "Disabled");
    }
    // The loop ends with the button disabled, and a tap would not count then.
    button->SetInteractable(true);
    driver.Hover("Go");
    int clicks = 0;
    button->Clicked.Subscribe(*button, [&] { ++clicks; });
    driver.Tap("Go");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tandor::test
