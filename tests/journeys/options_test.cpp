/*
 * Works the options screen through its buttons and sliders and compares the result with the audio
 * manager, the stored preferences and the reported analytics. Quality choices take effect on
 * saving, whereas a dragged slider changes its volume at once. The first test therefore leaves the
 * screen once by BACK and once by SAVE, and the second doesn't save at all.
 */
#include "client/app/audio/audio_manager.h"
#include "client/screens/options/options_screen.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/signed_in_journey.h"

namespace tandor::test {
namespace {

using Options = SignedInJourney;

TEST_F(Options, OnlySavingStoresTheQualityAndItLeavesMutedVolumesAlone) {
    StartAs(player);
    const auto audio = ServiceLocator::Get<AudioManager>();
    audio->SetMusicVolume(0.8f);
    TandorScreenManager::Open<OptionsScreen>();
    driver.TapWhenReady("LOW");
    Shot("OptionsScreen");
    driver.Tap("BACK");
    driver.WaitUntilGone("SAVE");
    EXPECT_EQ(QualitySettingsManager::GetDefaultQualityLevel(), QualityLevel::MEDIUM);

    // Muted before the screen opens, so that saving happens while nothing is audible. If saving
    // stored that silence as the volume, the 0.8 would not come back after unmuting.
    audio->SetMuted(true);
    TandorScreenManager::Open<OptionsScreen>();
    driver.TapWhenReady("HIGH");
    driver.Tap("CLEAN");
    driver.Tap("SAVE");
    driver.WaitUntilGone("SAVE");
    // The fallback of -1 tells a missing entry from a stored one, which matters most for the
    // profile, whose expected value is 0.
    EXPECT_EQ(Preferences::GetInt("quality_level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("post_profile", -1), 0);
    audio->SetMuted(false);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);

    const auto isSaveClick = [](const std::string& event) {
        return Contains(event, "screen:OptionsScreen:click:SAVE");
    };
    driver.WaitUntil([&] { return std::ranges::count_if(sandbox.AnalyticsEvents(), isSaveClick) == 1; },
                     "the click's report", 90);
}

TEST_F(Options, TheScreenOpensOnWhatIsInForceAndEachSliderSetsItsOwnVolume) {
    StartAs(player);
    const auto audio = ServiceLocator::Get<AudioManager>();
    // Two different volumes, so that sliders wired to each other's channel would be noticed.
    audio->SetMusicVolume(0.8f);
    audio->SetSfxVolume(0.3f);
    TandorScreenManager::Open<OptionsScreen>();
    driver.WaitUntil([&] { return driver.CanTap("SAVE"); }, "the options");
    const auto screen = Scenes::Find<OptionsScreen>();
    EXPECT_FLOAT_EQ(screen->musicSlider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(screen->sfxSlider->Value(), 0.3f);
    // On a first start: the middle quality and the glow.
    const auto on = [](const std::vector<Ref<ui::Toggle>>& toggles) {
        std::vector<bool> states;
        for (const auto& toggle : toggles) states.push_back(toggle->IsOn());
        return states;
    };
    EXPECT_THAT(on(screen->qualitySettingsToggles), testing::ElementsAre(false, true, false));
    EXPECT_THAT(on(screen->postProcessingToggles), testing::ElementsAre(false, true));

    // The drag is far longer than needed, so the slider stops at its end and the volume is exactly
    // 0, wherever the handle began.
    driver.Drag("EffectsVolume", {-2000, 0});
    EXPECT_FLOAT_EQ(audio->SfxVolume(), 0);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);
    driver.Drag("MusicVolume", {2000, 0});
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio->SfxVolume(), 0);
}

}  // namespace

}  // namespace tandor::test
