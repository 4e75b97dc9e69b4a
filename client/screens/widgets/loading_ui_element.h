#pragma once

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

class SpriteDatabaseManager;

/// A picture that spins and flips through the eight marks of the results table while something loads.
class LoadingUIElement : public Component {
public:
    Ref<ui::Image> loadingImage;
    /// The registered one, unless the layout gives one.
    Ref<SpriteDatabaseManager> spriteDatabaseManager;

    void StartLoading();
    void StopLoading();

private:
    Routine CycleImages();

    Tween _spin;
};

}  // namespace tandor
