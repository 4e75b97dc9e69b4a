#pragma once

#include <string>

namespace tandor::test {

/// An empty folder of the current test's own, which goes when the test ends. The XDG directories lie inside it, so a
/// test never sees or touches a real profile.
const std::string& ScratchFolder();
void SetScratchFolder(std::string folder);

}  // namespace tandor::test
