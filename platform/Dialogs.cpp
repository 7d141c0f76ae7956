/*
 * Routes error dialogs through one replaceable handler. It prints the title and text to stderr
 * until SetDialogHandler swaps in another and returns the previous one. ShowErrorDialog titles its
 * dialog "Error", and ShowDefaultErrorBox uses the stored application title.
 */
#include "platform/Dialogs.h"

#include <cstdio>
#include <utility>

namespace {

std::string& TitleStorage() {
    static std::string title;
    return title;
}

void PrintToStderr(const DialogRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.Title.c_str(), request.Text.c_str());
}

DialogHandler& Handler() {
    static DialogHandler handler = PrintToStderr;
    return handler;
}

} // namespace

DialogHandler SetDialogHandler(DialogHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void SetApplicationTitle(const std::string& title) {
    TitleStorage() = title;
}

const std::string& ApplicationTitle() {
    return TitleStorage();
}

void ShowErrorDialog(const std::string& text) {
    Handler()({DialogKind::ErrorDialog, "Error", text});
}

void ShowDefaultErrorBox(const std::string& message) {
    // A period is added only when the last byte is above '.': "Floating point overflow" gains one,
    // while text ending in '.', '!' or a space does not.
    std::string text = message;
    // UTF-8: a last byte of 0x80 or more belongs to a non-ASCII character.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    Handler()({DialogKind::DefaultErrorBox, ApplicationTitle(), text});
}
