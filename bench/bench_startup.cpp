// Program start to the main window shown: a new process creates the eight
// windows as the program does, shows the main window offscreen and quits; the
// same beside a process that shows one empty Qt Widgets window. Each iteration
// starts this executable again in one of its two child modes:
//   bench_startup --child-program | --child-empty

#include "bench/RatioReporter.h"
#include "main/Program.h"
#include "main/Unit1.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string Self;

// Quits once the events that the showing posted, the first paint among them,
// have been handled.
int ShowAndQuit(QApplication& app, QWidget& window) {
    window.show();
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

int ChildProgram(int argc, char** argv) {
    TApplication app(argc, argv);
    CreateProgram();
    return ShowAndQuit(app, *Form1);
}

int ChildEmpty(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    return ShowAndQuit(app, window);
}

void Start(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        char* const args[] = {Self.data(), const_cast<char*>(mode), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, Self.c_str(), nullptr, nullptr, args, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--child-program") == 0)
        return ChildProgram(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--child-empty") == 0)
        return ChildEmpty(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A desktop session has a runtime directory; without one every child
    // would warn that it falls back to a directory of its own.
    char runtime[] = "/tmp/bench-startup-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (ownRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    Self = std::filesystem::read_symlink("/proc/self/exe");
    benchmark::RegisterBenchmark("start/program", Start, "--child-program")
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start/empty window", Start, "--child-empty")
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    const int result = RunBenchmarks(
        argc, argv,
        {Figure::Time("program start to the main window shown", "start/program"),
         Figure::Time("empty window start", "start/empty window"),
         Figure::Ratio("program / empty window", "start/program", "start/empty window", 3)});
    if (ownRuntime)
        std::filesystem::remove_all(runtime);
    return result;
}
