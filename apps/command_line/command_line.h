#pragma once

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tandor {

/// One option of a `CommandLine`, to be shaped further.
class CommandLineOption {
public:
    explicit CommandLineOption(CLI::Option* option) : _option(option) {}

    /// Refuses a number outside these bounds.
    CommandLineOption& Range(int min, int max);
    /// The help shows the value that the option has before parsing.
    CommandLineOption& ShowDefault();

private:
    CLI::Option* _option;
};

/// A program's options, with its --help and its errors. The parser is compiled here alone, as it takes seconds.
///
///     CommandLine line{"What the program does."};
///     line.Option("--port", port, "0 takes a free one").Range(0, 65535).ShowDefault();
///     if (const auto status = line.Parse(argc, argv)) return *status;
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    CommandLineOption Option(const std::string& name, std::string& value, const std::string& help);
    CommandLineOption Option(const std::string& name, int& value, const std::string& help);
    CommandLineOption Option(const std::string& name, std::optional<int>& value, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// Nothing when the program goes on; the status to exit with once the help or an error has been printed.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> _app;
};

}  // namespace tandor
