/*
 * Forks the game and uses a pipe both to carry its number and as the cue to kill it: a whole int
 * means that the child is waiting, end of file that it has ended.
 */
#include "content/saves/KilledChild.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace saves {

ChildEnd PlayInChild(const std::function<int()>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(ends[0]);
        try {
            const int report = play();
            if (write(ends[1], &report, sizeof report) == sizeof report) {
                for (;;) pause();
            }
        } catch (const std::exception& error) {
            // The parent learns only that the child ended by itself: say why here. Nothing may unwind any further,
            // into the child's copy of the test runner.
            fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
        }
        // Unlike `exit`, this runs none of the exit handlers copied from the parent.
        _exit(1);
    }
    // If the parent kept this write end open, `read` would block for good on a child that ended
    // without reporting.
    close(ends[1]);
    int report = 0;
    const bool reported = read(ends[0], &report, sizeof report) == sizeof report;
    close(ends[0]);
    if (reported) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ChildEnd end;
    // A child that dies of a signal before it reports matches neither line: `report` stays empty
    // and `exitStatus` -1.
    if (reported && WIFSIGNALED(status)) end.report = report;
    if (!reported && WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
    return end;
}

std::optional<int> KillAfterReport(const std::function<int()>& play) { return PlayInChild(play).report; }

}  // namespace saves
