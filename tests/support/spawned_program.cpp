/*
 * Prepares the environment, arguments and output of a child and launches it without waiting for
 * its end.
 */
#include "tests/support/spawned_program.h"

#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace tandor::test {
namespace {

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is what posix_spawn stops at.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::optional<pid_t> SpawnProgram(const std::string& program, std::vector<std::string> arguments,
                                  const std::string& folder, const std::string& output) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // Inherited XDG entries are dropped, so that each name set below occurs once.
        if (!std::string_view{*entry}.starts_with("XDG_")) environment.emplace_back(*entry);
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        std::filesystem::create_directories(folder + "/" + name);
        environment.push_back(std::string{name} + "=" + folder + "/" + name);
    }
    // By convention a program finds its own name in argument 0.
    arguments.insert(arguments.begin(), program);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Duplicated after the file is open, so both streams share one file offset and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int failure =
        posix_spawn(&pid, program.c_str(), &files, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) return std::nullopt;
    return pid;
}

}  // namespace tandor::test
