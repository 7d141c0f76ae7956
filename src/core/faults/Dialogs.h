#pragma once
// The seam through which the program shows its two kinds of message box. The
// windows install a handler that shows a real box; tests install a recorder.

#include <functional>
#include <string>

enum class DialogKind {
    ErrorDialog,     // the program's own error dialog, title "Error"
    DefaultErrorBox, // the box for an error that left an event handler
};

struct DialogRequest {
    DialogKind Kind;
    std::string Title;
    std::string Text;
};

using DialogHandler = std::function<void(const DialogRequest&)>;

// Replaces the handler and returns the previous one.
DialogHandler SetDialogHandler(DialogHandler handler);

// The application title: the title of the default error box.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// Shows the program's error dialog with `text` and returns when it is closed.
void ShowErrorDialog(const std::string& text);

// The text of the default error box for the error message `message`: a full
// stop is appended when its last character has a code above that of ".".
std::string DefaultErrorBoxText(const std::string& message);

// Shows the default error box for the error message `message`.
void ShowDefaultErrorBox(const std::string& message);

// Calls `observer` after every dialog the program shows, with what it showed,
// until the returned token is destroyed. Observers only look.
class DialogObservation {
  public:
    explicit DialogObservation(DialogHandler observer);
    ~DialogObservation();
    DialogObservation(const DialogObservation&) = delete;
    DialogObservation& operator=(const DialogObservation&) = delete;

  private:
    DialogHandler observer_;
};
