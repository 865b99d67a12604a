#include "loopback/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/storage/Files.h"
#include "online/http/WebAddress.h"

namespace loopback {
namespace {

std::string ReadLine(int descriptor) {
    std::string line;
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

void ServerProcess::Start(const std::vector<std::string>& options, long openFiles) {
    Kill();
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bellhop-server");
    std::vector<std::string> words{program, "--listen", "127.0.0.1:" + std::to_string(endpoint.port), "--db",
                                   DatabasePath()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string logPath = folder.Path() + "/server.log";
    process = fork();
    if (process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        if (const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); log >= 0) {
            dup2(log, STDERR_FILENO);
        }
        if (openFiles > 0) {
            // The hard limit too, which the server would raise the other to.
            const rlimit limit{static_cast<rlim_t>(openFiles), static_cast<rlim_t>(openFiles)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(arguments[0], arguments.data());
        _exit(1);
    }
    close(output[1]);
    const std::string greeting = ReadLine(output[0]);
    close(output[0]);

    const auto listening = online::WebAddress::Parse(greeting.substr(greeting.rfind(' ') + 1));
    if (!listening) throw std::runtime_error("bellhop-server did not start");
    endpoint = *listening;
    address = endpoint.Text();
}

std::string ServerProcess::Log() const {
    const std::string path = folder.Path() + "/server.log";
    return std::filesystem::exists(path) ? engine::files::Read(path) : std::string();
}

void ServerProcess::Kill() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

void ServerProcess::SetFrozen(bool frozen) const {
    if (process <= 0) throw std::logic_error("No server is running");
    kill(process, frozen ? SIGSTOP : SIGCONT);
    waitpid(process, nullptr, frozen ? WUNTRACED : WCONTINUED);
}

}  // namespace loopback
