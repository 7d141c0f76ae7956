/*
 * Holds the dialog handler, the observers and the application title in function-local statics,
 * each built on first use. Show passes each request to the current handler, then to the observers
 * in the order they registered. A DialogObservation registers the address of its own stored
 * handler, so the token must stay where it is while it lives.
 */
#include "faults/Dialogs.h"

#include <cstdio>
#include <utility>
#include <vector>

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

std::vector<const DialogHandler*>& Observers() {
    static std::vector<const DialogHandler*> observers;
    return observers;
}

void Show(const DialogRequest& request) {
    Handler()(request);
    // By index: an observer may end an observation or start another.
    for (std::size_t i = 0; i < Observers().size(); ++i)
        (*Observers()[i])(request);
}

} // namespace

// Show calls whatever is installed here, so installing an empty function makes every later dialog
// throw std::bad_function_call.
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
    Show({DialogKind::ErrorDialog, "Error", text});
}

// Example: "Bad value" ends in 'e', above '.', and becomes "Bad value."; "Done." and "f(x)" end in
// '.' and ')', which are not above it, and stay as they are.
std::string DefaultErrorBoxText(const std::string& message) {
    std::string text = message;
    // UTF-8: a last byte of 0x80 or more belongs to a non-ASCII character.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void ShowDefaultErrorBox(const std::string& message) {
    Show({DialogKind::DefaultErrorBox, ApplicationTitle(), DefaultErrorBoxText(message)});
}

DialogObservation::DialogObservation(DialogHandler observer) : observer_(std::move(observer)) {
    Observers().push_back(&observer_);
}

DialogObservation::~DialogObservation() {
    std::erase(Observers(), &observer_);
}
