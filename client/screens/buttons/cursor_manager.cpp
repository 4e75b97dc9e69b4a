/*
 * Loads both cursor pictures once, registers itself as the cursor service on a persistent object,
 * and swaps the pictures on request.
 */
#include "client/screens/buttons/cursor_manager.h"

#include "client/app/service_locator.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/window/window.h"

namespace tandor {

void CursorManager::OnCreate() {
    // An object that finds the service registered already destroys itself before it loads or
    // registers anything.
    if (ServiceLocator::IsRegistered(*this)) return GetObject().Destroy();

    _defaultSprite = gfx::Picture::FromSvg(AssetFiles::Read("art/ui/cursor.svg"));
    _hoverSprite = gfx::Picture::FromSvg(AssetFiles::Read("art/ui/cursor_hover.svg"));
    GetObject().MakePersistent();
    ServiceLocator::Register<CursorManager>(*this);
}

void CursorManager::Show(bool hover) {
    constexpr Vec2 TIP{3, 2};
    _showsHover = hover;
    Window::SetCursor(hover ? _hoverSprite : _defaultSprite, TIP);
}

}  // namespace tandor
