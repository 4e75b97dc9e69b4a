#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tandor::test {

/// Starts a program of the build as a child, with its XDG folders below `folder` so that it touches none of the
/// user's, and with all that it prints in the file `output`. None when it cannot start.
std::optional<pid_t> SpawnProgram(const std::string& program, std::vector<std::string> arguments,
                                  const std::string& folder, const std::string& output);

}  // namespace tandor::test
