/*
 * Parses the options, runs the program and turns each way of ending into an exit code.
 */
#include "engine/platform/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

}  // namespace

CommandLine::CommandLine(std::string name, std::string about)
    : options(std::make_unique<CLI::App>(std::move(about), std::move(name))) {}

// Defined here, where CLI::App is a complete type, as unique_ptr needs for deleting it.
CommandLine::~CommandLine() = default;

void CommandLine::AddVersion(std::string_view title) {
    options->set_version_flag("--version", fmt::format("{} {}", title, Application::Version()));
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& run) {
    const std::string name = options->get_name();
    try {
        try {
            options->parse(argc, argv);
        } catch (const CLI::Success& request) {
            // Success, thrown for --help and --version, derives from ParseError, so it has to be
            // caught first.
            return options->exit(request);
        } catch (const CLI::ParseError& error) {
            fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
            return kBadUsage;
        }
        // Outside the inner try, so a ParseError thrown by run counts as a failure, not as bad
        // usage.
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        std::fflush(stderr);
        if (showFailure) showFailure(error);
        return kFailure;
    }
}

}  // namespace engine
