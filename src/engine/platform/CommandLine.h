#pragma once

#include <array>
#include <csignal>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace engine {

/// What asks any of our programs to end as it would on its own, saving what it must: an interrupt from the terminal,
/// a stop from a service manager, and the terminal going away.
inline constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

/// How each of our programs reads its command line and ends. Whatever stops it early is one line on stderr that starts
/// with the program's name, since a launcher or a service log may show no more than the last line, and the exit code
/// tells a bad command line (2) from a failure (1). --help and --version print to stdout and end with 0.
class CommandLine {
public:
    CommandLine(std::string name, std::string about);
    ~CommandLine();

    /// Where the program declares its options, before `Run`.
    CLI::App& Options() { return *options; }
    /// Adds --version, which prints the title and the version of the build.
    void AddVersion(std::string_view title);

    /// Hands what stopped the program to `show` too, once its line is on stderr, for a player who has no terminal.
    /// A bad command line is not shown: it comes from whoever typed or wrote it.
    void ShowFailuresWith(std::function<void(const std::exception&)> show) { showFailure = std::move(show); }

    /// Reads the command line and then calls `run`, whose return is the exit code. What it throws is reported.
    int Run(int argc, char** argv, const std::function<int()>& run);

private:
    std::unique_ptr<CLI::App> options;
    std::function<void(const std::exception&)> showFailure;
};

}  // namespace engine
