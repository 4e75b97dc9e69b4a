#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/content/sprites/ui_material_database_manager.h"
#include "client/kit/kit.h"
#include "client/screens/buttons/button_helpers.h"
#include "client/screens/buttons/cursor_manager.h"
#include "client/screens/buttons/lobby_button.h"
#include "client/screens/widgets/base_pagination_screen.h"
#include "client/screens/widgets/card_effect_to_ui_system.h"
#include "client/screens/widgets/sliced_filled_tween_extension.h"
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
        button->payArenaLayout = button->payArenaLayoutCostFee->GetObject();
        button->playNowLayout = kit::Text(button, "PLAY").GetObject();
        button->iconArrow = kit::Icon(button, "chevron-right").GetObject();
    });
    button->SetLobbyButton(true, 50);

    button->ShowLoading(true);
    button->ShowLoading(false);
    driver.MoveTo({960, 540});
    EXPECT_FALSE(driver.CanTap("Go"));
    EXPECT_FALSE(cursor->ShowsHover());
    EXPECT_EQ(driver.TextOf("Go"), "");

    button->StopLoading(true);
    driver.MoveTo({10, 10});
    driver.Hover("Go");
    EXPECT_TRUE(cursor->ShowsHover());
    EXPECT_EQ(driver.TextOf("Go"), "50");
    driver.MoveTo({10, 10});
    EXPECT_FALSE(cursor->ShowsHover());
}

TEST_F(Widgets, ADelayedButtonStartsItsWaitAnewEachTimeItAppears) {
    const auto button = kit::PrimaryButton(canvas, "OK").At(ui::Anchor::Center).With<EnableButtonOverTime>();
    driver.Wait(2);
    button->SetActive(false);
    button->SetActive(true);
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

    pages.InitialSetup(13);
    for (int turn = 0; turn < 5; ++turn) pages.OnShowNextPagination();
    EXPECT_EQ(pages.paginationText->Text(), "3 OF 3");
    EXPECT_EQ(pages.GetIndexChunk().indexFrom, 12);
    EXPECT_EQ(pages.GetIndexChunk().indexTo, 18);
    EXPECT_FALSE(driver.CanTap("NEXT"));

    pages.InitialSetup(0);
    pages.OnShowNextPagination();
    EXPECT_EQ(pages.paginationText->Text(), "1 OF 0");
    EXPECT_FALSE(driver.CanTap("NEXT") || driver.CanTap("PREVIOUS"));
}

TEST_F(Widgets, SquaresPulseInTurnAndStopWhenHidden) {
    const auto first = kit::Surface(canvas, {}), second = kit::Surface(canvas, {});
    Ref<SequencialAnimFadeInOutAlpha> bar;
    canvas.GetObject().AddChild("Bar", [&](Object& root) {
        bar = root.Add<SequencialAnimFadeInOutAlpha>();
        bar->squaresToAnimate = {first, second};
    });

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
    for (const auto& [end, reached] :
         std::initializer_list<std::pair<float, float>>{{1.5f, 1}, {-0.5f, 0}, {0.25f, 0.25f}}) {
        SlicedFilledTweenExtension::DOFillAmount(bar, end, 0.5f);
        driver.Wait(0.6);
        EXPECT_FLOAT_EQ(bar->fillAmount, reached) << end;
    }
}

TEST_F(Widgets, ASecondMaterialDatabaseRemovesItselfAndLeavesTheFirstInService) {
    const auto first = Object::Create("Materials")->Add<UIMaterialDatabaseManager>();
    const auto second = Object::Create("MoreMaterials")->Add<UIMaterialDatabaseManager>();
    driver.Step();
    EXPECT_EQ(ServiceLocator::Get<UIMaterialDatabaseManager>(), first);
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
        effect.Description.clear();
        EXPECT_FALSE(CardEffectToUISystem::GetItem(effect, sprites));
    }
}

}  // namespace
}  // namespace tandor::test
