#pragma once

#include "platform/engine/objects/component.h"
#include "platform/engine/render/picture.h"

namespace tandor {

/// The service that owns the two pictures of the mouse cursor.
class CursorManager : public Component {
public:
    void SetHoverEnter() { Show(true); }
    void SetHoverExit() { Show(false); }

    bool ShowsHover() const { return _showsHover; }

protected:
    void OnCreate() override;
    void OnStart() override { SetHoverExit(); }

private:
    void Show(bool hover);

    gfx::Picture _defaultSprite;
    gfx::Picture _hoverSprite;
    bool _showsHover = false;
};

}  // namespace tandor
