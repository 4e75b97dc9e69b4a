/*
 * Runs a looping spin and a routine that swaps the picture's sprite, side by side, until
 * StopLoading ends both.
 */
#include "client/screens/widgets/loading_ui_element.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {
namespace {

constexpr float SECONDS_PER_TURN = 0.3f;
constexpr float SECONDS_PER_IMAGE = 0.25f;
constexpr int IMAGE_COUNT = 8;

}  // namespace

void LoadingUIElement::StartLoading() {
    // Without this a second start would leave two routines swapping the same sprite.
    StopLoading();
    _spin = tween::Turn(loadingImage, {0, 0, -360}, SECONDS_PER_TURN).SetEase(Ease::Linear).Loop();
    StartRoutine(CycleImages());
}

void LoadingUIElement::StopLoading() {
    StopAllRoutines();
    _spin.Kill();
}

Routine LoadingUIElement::CycleImages() {
    co_await EndOfFrame();
    if (!spriteDatabaseManager) spriteDatabaseManager = ServiceLocator::Get<SpriteDatabaseManager>();
    ui::Sprite sprites[IMAGE_COUNT];
    // The sprites are fetched once per start, under names ending in 1 to 8, so the endless loop
    // below only assigns them. A full cycle takes 8 * 0.25 = 2 seconds.
    for (int index = 0; index < IMAGE_COUNT; ++index)
        sprites[index] = spriteDatabaseManager->GetSpriteById(Format("result_table_wins_{0}", index + 1));
    for (int index = 0;; index = (index + 1) % IMAGE_COUNT) {
        loadingImage->sprite = sprites[index];
        co_await Delay(SECONDS_PER_IMAGE);
    }
}

}  // namespace tandor
