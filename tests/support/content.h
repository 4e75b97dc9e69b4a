#pragma once

#include "platform/base/files.h"
#include "platform/engine/content/content.h"

namespace tandor::test {

/// Makes every bundle of the build available for this run, as if it had been downloaded.
inline void MountAllContent() {
    Content::MountServedFolder(ExecutableFolder() + "/../served");
}

}  // namespace tandor::test
