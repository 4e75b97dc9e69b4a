#include "client/app/audio/audio_manager.h"
#include "client/screens/options/options_screen.h"
#include "client/screens/tandor_screen_manager.h"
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

    audio->SetMuted(true);
    TandorScreenManager::Open<OptionsScreen>();
    driver.TapWhenReady("HIGH");
    driver.Tap("CLEAN");
    driver.Tap("SAVE");
    driver.WaitUntilGone("SAVE");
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

}  // namespace

}  // namespace tandor::test
