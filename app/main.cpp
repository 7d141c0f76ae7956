#include "app/Program.h"
#include "main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Answers --version and --help, the program's only options. Returns true when
// it has answered and the program should end.
bool AnswerOption(int argc, char** argv) {
    if (argc != 2)
        return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", APPROX_APP_NAME, APPROX_VERSION);
        return true;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::printf("Usage: %s [--version | --help]; without options it opens the window that "
                    "solves f(x) = 0 step by step.\n",
                    APPROX_APP_NAME);
        return true;
    }
    return false;
}

// Every size of the icon built into the executable.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(file));
    return icon;
}

// Names the program to the desktop: version, taskbar icon, the desktop entry
// that Wayland compositors match the windows with, and where settings are kept.
void IdentifyApplication() {
    QApplication::setOrganizationName(QStringLiteral(APPROX_APP_NAME));
    QApplication::setApplicationName(QStringLiteral(APPROX_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(APPROX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(APPROX_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
}

} // namespace

int main(int argc, char** argv) {
    if (AnswerOption(argc, argv))
        return 0;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "No display found: run it under xvfb-run, or set "
                             "QT_QPA_PLATFORM=offscreen to run without a screen.\n");
        return 1;
    }
    // Fontconfig reads its configuration and font caches while the application
    // object connects to the display; the windows need fonts right after.
    std::thread fonts([] { FcInit(); });
    TApplication app(argc, argv);
    fonts.join();
    IdentifyApplication();
    CreateProgram();
    Form1->show();
    return app.exec();
}
