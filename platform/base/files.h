#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor {

/// The whole file, or none when there is no such file. Throws std::system_error when it is there but unreadable.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves either the old or the new one, and creates its folder.
/// Only its owner may read it (mode 0600). Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

/// The files in and below a folder, sorted, as paths relative to it. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder);

/// The folder that holds the running program.
std::string ExecutableFolder();

}  // namespace tandor
