// Program start: the real program to its first painted main window, beside an
// empty Qt Widgets window to its first paint, each a new process with the
// first-paint library preloaded, which ends it right after that paint. The two
// are started in turns, so each pair gives one ratio. The windows go to the
// platform of the environment (an X display when DISPLAY is set), offscreen
// when there is none.

#include "bench/Figures.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The children's environment: this one with the first-paint library preloaded.
std::vector<std::string> Environment;

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts `program` and waits until it ends; true when it ended with status 0
// within ten seconds (the first-paint library ends it that way).
bool RunToFirstPaint(const char* program) {
    std::vector<std::string> args = {program};
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(Environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, program, &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;
    // Waiting on a descriptor of the child wakes up the moment it ends.
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    pollfd ended{descriptor, POLLIN, 0};
    if (descriptor < 0 || poll(&ended, 1, 10000) != 1)
        kill(child, SIGKILL);
    if (descriptor >= 0)
        close(descriptor);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Start(benchmark::State& state) {
    bool failed = false;
    const auto run = [&failed](const char* program) {
        if (!RunToFirstPaint(program))
            failed = true;
    };
    TimePair<WallClock>(
        state, 1, [&] { run(APPROX_PROGRAM); }, [&] { run(APPROX_EMPTY_WINDOW); });
    if (failed)
        state.SkipWithError("a window did not reach its first paint");
}

} // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    const bool onDisplay = display && *display && !std::getenv("QT_QPA_PLATFORM");
    if (!onDisplay && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A desktop session has a runtime directory; without one every child
    // would warn that it falls back to a directory of its own.
    char runtime[] = "/tmp/bench-startup-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (ownRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    for (char** variable = environ; *variable; ++variable)
        Environment.emplace_back(*variable);
    Environment.push_back(std::string("LD_PRELOAD=") + APPROX_FIRST_PAINT);

    const std::string platform = onDisplay
                                     ? std::string("X display ") + display
                                     : std::string("platform ") + std::getenv("QT_QPA_PLATFORM");
    std::printf("Windows shown on the %s\n", platform.c_str());
    benchmark::RegisterBenchmark("start/program vs empty window", Start)->UseRealTime();
    const std::string pair = "start/program vs empty window";
    const int result =
        RunBenchmarks(argc, argv,
                      {Figure::Seconds("program start to its first painted window", pair, "a"),
                       Figure::Seconds("empty window start to its first paint", pair, "b"),
                       Figure::Ratio("program / empty window (" + platform + ")", pair, 1.6)});
    if (ownRuntime)
        std::filesystem::remove_all(runtime);
    return result;
}
