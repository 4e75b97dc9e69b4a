#pragma once

#include <memory>

#include "platform/engine/render/scene/camera.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

class DrivonWrapper;

/// Shows a still of a racer's race model: the parts that the race puts together, drawn once into a picture.
class RacerPortrait : public Component {
public:
    /// The objects of every portrait's studio are on this layer, which no other camera draws.
    static constexpr int STUDIO_LAYER = 30;

    /// Its object is hidden until a still has been drawn.
    Ref<ui::Image> image;

    /// Downloads the racer's parts if need be. Only the last racer asked for is shown.
    Task<> Show(std::shared_ptr<DrivonWrapper> racer);
    /// The built-in racer, in the colour that the race gives the player.
    Task<> ShowDefault();
    /// Hides the still, and gives the number of the next request.
    int Clear();

protected:
    void OnDestroy() override;

private:
    void EnsureStudio();
    Task<> Draw(Ref<Object> model, int request);

    Ref<Object> _studio;
    Ref<gfx::Camera> _camera;
    /// Counts the requests, so that an earlier one that ends late draws nothing.
    int _request = 0;
};

}  // namespace tandor
