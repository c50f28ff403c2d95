/*
 * Runs a child program in a fresh temporary folder: the constructor makes the folder, Start spawns
 * the program inside it, and the destructor ends the child before it deletes the folder.
 */
#include "bench/harness/Process.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Process::Process() {
    std::string pattern = std::filesystem::temp_directory_path() / "skarnell-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    folder = pattern;
}

Process::~Process() {
    // ExitCode reaps a child that has already ended, so the signal never goes to an id that the
    // system may have given away again.
    if (id != 0 && !ExitCode()) {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Process::Start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes before the program is loaded, so a relative path in `command[0]` is
    // looked up from there.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

std::optional<int> Process::ExitCode() {
    int status = 0;
    // A child can be reaped only once, so its result is kept for later calls. Death by a signal
    // counts as EXIT_FAILURE.
    if (!exitCode && waitpid(id, &status, WNOHANG) == id) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
    }
    return exitCode;
}

double Process::PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string word; status >> word;) {
        // The figure is in kibibytes: 250000 gives 256 MB. An ended child has no such line, which
        // leads to the throw.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
            return kibibytes * 1024 / 1e6;
        }
    }
    throw std::runtime_error("The process has ended");
}
