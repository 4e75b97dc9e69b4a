/*
 * Keeps a list that pairs screen ids with class names, looks entries up in it, and registers each
 * template with the content system under that same name.
 */
#include "client/screens/loading/screen_settings_provider.h"

#include <algorithm>

#include "platform/engine/content/content.h"

namespace tandor {

std::optional<ScreenSettings> ScreenSettingsProvider::Get(ScreenTypeId id) const {
    const auto found = std::ranges::find(_screens, id, &AssetReferenceScreen::ScreenId);
    if (found != _screens.end()) return ScreenSettings{.Reference = *found, .Name = found->Name};

    Log::Error("AssetReferenceScreen for screen '{0}' wasn't found! Please check ScreenSettingsProvider.",
               ScreenTypeProvider::ClassNameOf(id));
    return std::nullopt;
}

void ScreenSettingsProvider::AddScreen(ScreenTypeId id, Template build, std::vector<std::string> bundles) {
    // ClassNameOf knows only classes already introduced; Add and AddShipped call
    // ScreenTypeProvider::Get first, which sees to that.
    _screens.push_back({id, ScreenTypeProvider::ClassNameOf(id)});
    const auto buildAndFinish = [build, finish = _finish](Object& root) {
        build(root);
        if (finish) finish(root);
    };
    Content::Register(_screens.back().Name, buildAndFinish, std::move(bundles));
}

}  // namespace tandor
