#pragma once
// What the window tests share: the whole program created once per test binary,
// dialogs recorded instead of shown, and a driver that acts inside the next
// modal window without ever blocking the run.

#include "faults/Dialogs.h"
#include "files/SaveFiles.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QFileDialog;
class TEdit;
struct TSaveDialogs;

// Records every dialog the program shows; installed for the whole test binary.
class DialogRecorder {
  public:
    static DialogRecorder& Instance();
    void Clear() { Dialogs.clear(); }
    // The texts of the recorded dialogs, in order.
    QStringList Texts() const;
    std::vector<DialogRequest> Dialogs;
};

// Creates the eight windows once (as the program's start does), shows the main
// window and records dialogs from then on.
void EnsureProgram();

// The real dialogs of saving and printing, which EnsureProgram replaces.
const TSaveDialogs& StandardSaveDialogs();

// The fields of a page of the main window (0 chord, 1 tangent, 2 bisection,
// 3 iteration, 4 secant, 5 combined) in the order a (x(0)), b (x(1)), e, then
// the function texts.
QList<TEdit*> PageFields(int page);

// The main window's client area: the given 480 × 327, wider by what the tabs
// of the six pages need in one row.
QSize MainWindowSize();

// Puts a text into a field as the program would (no key filter).
void SetField(TEdit* field, const QString& text);

// Keeps the texts of the main window's and the function table's fields and the
// main window's page, and puts them back when it ends.
class FieldsKept {
  public:
    FieldsKept();
    ~FieldsKept();
    FieldsKept(const FieldsKept&) = delete;
    FieldsKept& operator=(const FieldsKept&) = delete;

  private:
    std::vector<std::pair<TEdit*, QString>> texts_;
    int page_;
};

// The base of a test class that leaves the program as it found it: after each
// test the fields and the page are put back, and a test that made the program
// show a dialog fails.
class ProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

  private:
    std::optional<FieldsKept> kept_;
};

// Runs `action` inside the next modal window that opens (the argument is that
// window) once its activation handler has run; then the window is expected to be
// closed by the action. After `timeoutMs` every modal window is closed so that a
// failing test never hangs; TimedOut() then tells.
class ModalDriver {
  public:
    explicit ModalDriver(std::function<void(QWidget*)> action, int timeoutMs = 5000);
    ~ModalDriver();
    bool Ran() const { return ran_; }
    bool TimedOut() const { return timedOut_; }

  private:
    struct State;
    std::unique_ptr<State> state_;
    bool ran_ = false;
    bool timedOut_ = false;
};

// Counts the events of one type that reach a widget while it lives.
class EventCounter : public QObject {
  public:
    EventCounter(QWidget* widget, QEvent::Type type);
    int Count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QEvent::Type type_;
};

// Closes a modal window the way its close box does.
void CloseWindow(QWidget* window);

// Presses "%РЕШИТЬ%" on the main window and runs `inside` in `window` once it has
// opened and its activation has run; the window is closed afterwards. False when
// no window opened.
bool SolveIn(QWidget* window, const std::function<void()>& inside);

// Presses "%РЕШИТЬ%" on the main window's current page and runs `inside` in the
// window that shows the steps (for the tangent method after "Далее >>>" in its
// first window) once its first step has run; the windows are closed afterwards.
// False when no window opened.
bool SolveInSteps(const std::function<void(QWidget*)>& inside);

// Presses `button` until it is disabled, at most `limit` times; the number of presses.
int PressUntilDisabled(QAbstractButton* button, int limit = 100);

// Answers the file dialog of saving with `name` and `filter`, and records the
// questions asked and the failure boxes shown, while it lives.
class FileDialogAnswer {
  public:
    FileDialogAnswer(const QString& name, const QString& filter);
    ~FileDialogAnswer();
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
    QList<TSaveQuestion> Questions;
    QStringList Errors;

  private:
    decltype(TSaveDialogs::AskFileName) saved_;
    decltype(TSaveDialogs::ShowError) savedError_;
};

// The program's own file dialog of saving, in place of the tests' answer,
// while it lives; failure boxes are recorded.
class RealFileDialog {
  public:
    RealFileDialog();
    ~RealFileDialog();
    RealFileDialog(const RealFileDialog&) = delete;
    RealFileDialog& operator=(const RealFileDialog&) = delete;
    QStringList Errors;

  private:
    decltype(TSaveDialogs::AskFileName) saved_;
    decltype(TSaveDialogs::ShowError) savedError_;
};

// Chooses `filter` in the file dialog's list of types, as a click there does.
void ChooseFilter(QFileDialog* dialog, const QString& filter);

// Types `name` into the file dialog and presses Enter.
void EnterFileName(QFileDialog* dialog, const QString& name);

// A folder on a small filesystem of its own that holds `files` and is then
// filled up: nothing more fits while it lives, as on a full disk. Mounting it
// needs root; elsewhere Skip() says why there is none.
class FullFolder {
  public:
    explicit FullFolder(const QList<std::pair<QString, QByteArray>>& files);
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    QString Skip() const { return skip_; }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // The files in it, the filler included.
    QStringList Files() const;

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString skip_;
};

// The bytes of a file; none when it cannot be read.
QByteArray Contents(const QString& path);

// The reason Qt gives for a write to a full disk, in the interface's language.
QString NoSpaceReason();

// Switches every window to `language` ("ru" or "en") at once, as the language
// switch does, and lets each hear of it before going on.
void Speak(const QString& language);

// English while it lives, Russian again after it, a failed check included.
class InEnglish {
  public:
    InEnglish() { Speak("en"); }
    ~InEnglish() { Speak("ru"); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

// Russian again when it ends, a failed check included.
struct RussianAfter {
    ~RussianAfter() { Speak("ru"); }
};

// A Cyrillic letter: none may stand in an English text but the user's own.
extern const QRegularExpression CyrillicLetter;
