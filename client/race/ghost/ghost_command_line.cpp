/*
 * Turns the words of a command line into a map of flags in one pass, logging each flag as it is
 * found.
 */
#include "client/race/ghost/ghost_command_line.h"

#include <algorithm>
#include <sstream>

namespace tandor {
namespace {

bool IsFlag(const std::string& word) {
    return word.starts_with("-");
}

}  // namespace

CommandLineArguments ParseCommandLine(const std::vector<std::string>& words, const std::set<std::string>& secrets,
                                      std::ostream& console) {
    console << "\n###########################\n#    Parsing parameters     #\n###########################\n\n";

    CommandLineArguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Skips the program's name and the values, which are read together with their flag.
        if (!IsFlag(words[i])) continue;
        // Strips all leading dashes, so "--arenaId" gives "arenaId". A word of dashes alone finds
        // no other character, and the minimum then yields an empty name where substr would throw.
        const std::string name = words[i].substr(std::min(words[i].find_first_not_of('-'), words[i].size()));
        const bool hasValue = i + 1 < words.size() && !IsFlag(words[i + 1]);
        const std::string value = hasValue ? words[i + 1] : "";

        console << "Found flag \"" << name << "\" with value "
                << (secrets.contains(name) ? std::string{"*HIDDEN*"} : "\"" + value + "\"") << ".\n";
        arguments.emplace(name, value);
    }
    console.flush();
    return arguments;
}

CommandLineArguments ParseCommandLine(const std::vector<std::string>& words) {
    std::ostringstream silent;
    return ParseCommandLine(words, {}, silent);
}

}  // namespace tandor
