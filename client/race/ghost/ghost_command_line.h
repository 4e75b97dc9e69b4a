#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tandor {

/// The flags of a command line, by name without the leading "-", each with its value.
using CommandLineArguments = std::map<std::string, std::string>;

/// Reads a command line as the ghost takes it: a word that begins with "-" is a flag, and its value is the next word
/// unless that one is a flag too, when the value is empty. Every flag gets a line on `console`, which shows the values
/// of `secrets` as "*HIDDEN*". A flag that comes again keeps its first value.
CommandLineArguments ParseCommandLine(const std::vector<std::string>& words, const std::set<std::string>& secrets,
                                      std::ostream& console);

/// The same, printing nothing.
CommandLineArguments ParseCommandLine(const std::vector<std::string>& words);

}  // namespace tandor
