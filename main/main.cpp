/*
 * Exits with status 1 and a hint when no display variable is set; otherwise builds the windows,
 * shows the main one and runs the event loop until it ends.
 */
#include "main/Program.h"
#include "main/Unit1.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "No display found: run it under xvfb-run, or set "
                             "QT_QPA_PLATFORM=offscreen to run without a screen.\n");
        return 1;
    }
    TApplication app(argc, argv);
    CreateProgram();
    Form1->show();
    return app.exec();
}
