#pragma once

namespace tandor {

/// Decides on the objects that a build for the iOS store may have to hide.
class HideInIOSStoreHelper {
public:
    static constexpr bool ShouldShow = true;
};

}  // namespace tandor
