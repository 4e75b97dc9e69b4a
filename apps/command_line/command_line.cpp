/*
 * Wraps a CLI11 parser so that a program can bind its own variables to options. The variables are
 * bound by reference and written during `Parse`, so they must live until it has returned. A
 * `CommandLineOption` holds a bare pointer to an option that the parser owns, so it must not
 * outlast its `CommandLine`.
 */
#include "apps/command_line/command_line.h"

#include <CLI/CLI.hpp>

namespace tandor {

CommandLineOption& CommandLineOption::Range(int min, int max) {
    _option->check(CLI::Range(min, max));
    return *this;
}

CommandLineOption& CommandLineOption::ShowDefault() {
    // Captures the variable's value at this moment, so its default must be assigned before the
    // option is shaped.
    _option->capture_default_str();
    return *this;
}

CommandLine::CommandLine(const std::string& description) : _app(std::make_unique<CLI::App>(description)) {}

// Defined here because deleting the `CLI::App` needs its full type, which the header only
// declares.
CommandLine::~CommandLine() = default;

CommandLineOption CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    return CommandLineOption{_app->add_option(name, value, help)};
}

CommandLineOption CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    return CommandLineOption{_app->add_option(name, value, help)};
}

CommandLineOption CommandLine::Option(const std::string& name, std::optional<int>& value, const std::string& help) {
    return CommandLineOption{_app->add_option(name, value, help)};
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _app->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        _app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a `ParseError` too, and its status is 0. Callers
        // must therefore test whether a status is present, not whether it differs from zero.
        return _app->exit(error);
    }
    return std::nullopt;
}

}  // namespace tandor
