#include "app/Program.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// What the command line asks for.
struct TOptions {
    bool Answered = false; // --version or --help was answered: the program ends
    bool Wrong = false;    // --language without a language we have
    QString Language;      // --language en|ru, or empty
};

// Reads --version, --help and --language en|ru (also --language=en).
TOptions ReadOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--version") {
            std::printf("%s %s\n", APPROX_APP_NAME, APPROX_VERSION);
            options.Answered = true;
        } else if (option == "--help") {
            std::printf("Usage: %s [--version | --help | --language en|ru]; without options it "
                        "opens the window that solves f(x) = 0 step by step, in the language "
                        "chosen last (Russian at first).\n",
                        APPROX_APP_NAME);
            options.Answered = true;
        } else if (option == "--language" && i + 1 < argc) {
            options.Language = QString::fromLocal8Bit(argv[++i]);
        } else if (option.rfind("--language=", 0) == 0) {
            options.Language = QString::fromStdString(option.substr(11));
        } else if (option == "--language") {
            options.Wrong = true;
        }
        // Any other option is Qt's own (-platform, -style …).
    }
    if (!options.Language.isEmpty() && options.Language != QLatin1String("en") &&
        options.Language != QLatin1String("ru"))
        options.Wrong = true;
    return options;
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
    const TOptions options = ReadOptions(argc, argv);
    if (options.Wrong) {
        std::fprintf(stderr, "Usage: %s [--version | --help | --language en|ru]\n",
                     APPROX_APP_NAME);
        return 2;
    }
    if (options.Answered)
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
    const QString language = options.Language.isEmpty() ? SavedLanguage() : options.Language;
    CreateProgram(language);
    Form1->show();
    return app.exec();
}
