#pragma once
// The toolkit pieces the windows expect: forms shown modally with an activation
// handler, event handlers entered through one guard, closes deferred until the
// handler that asked for them has returned, and the message boxes.

#include <QApplication>
#include <QDialog>
#include <QFont>

#include <functional>

class QHBoxLayout;

// Runs one event handler. An error that escapes it is reported in the default
// error box (on stderr when the box itself cannot be shown) and the program goes
// on; a window asked to close while it ran closes once it has returned. No
// exception ever crosses a Qt frame.
void RunHandler(const std::function<void()>& handler);

// Connects `signal` of `sender` to a handler method of `form`, through the guard.
template <class Sender, class Signal, class Form>
void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)()) {
    QObject::connect(sender, signal, form,
                     [form, handler] { RunHandler([form, handler] { (form->*handler)(); }); });
}

// The program's font: "MS Sans Serif", 16 pixels.
QFont ProgramFont();

// The base of every window: money green, created hidden, centred when shown,
// hidden rather than destroyed when closed.
//
// The window's own controls stand in its client area, which starts at the given
// client size and grows when the window's texts need more room. Beside it the
// window may carry a strip of extra buttons below and a panel to the right;
// both move along with the client area and leave its controls where they are.
class TForm : public QDialog {
    Q_OBJECT
  public:
    explicit TForm(QWidget* parent = nullptr);

    QSize GivenClientSize() const { return given_; }
    QSize ClientArea() const { return client_; }
    // Sets the client area, never below the given size nor beyond the room the
    // screen leaves.
    void SetClientArea(QSize size);
    // The largest client area that fits the screen's available area with the
    // frame and the strip; the side panel gives way to it.
    QSize MaxClientArea() const;

    // The row of extra buttons below the client area, made on first use.
    QWidget* Strip();
    // Appends a control to row `row` of the strip (0 the first, made on first
    // use); shown or hidden, it gets room or gives it back. A button there takes
    // Enter while it has the focus.
    void AddToStrip(QWidget* control, int row = 0);
    // Appends a control at the right end of row `row` of the strip.
    void AddToStripEnd(QWidget* control, int row = 0);
    // The panel to the right of the client area; while hidden it takes no room.
    void SetSidePanel(QWidget* panel);
    QWidget* SidePanel() const { return panel_; }

    // Shows the window modally; returns when it has been closed.
    int ShowModal();

    // Asks the window to close: at once outside a handler, after the running
    // handler has returned inside one.
    void Close();

    // Runs each time the window is shown, inside its own event loop.
    virtual void FormActivate() {}

    // The caption, in the language on view; it follows a change of language.
    void setWindowTitle(const QString& title);

  protected:
    // Window size and frame: `sizeable` gives a resizable window with the usual
    // title-bar buttons, otherwise a fixed dialog frame with a close box.
    void SetClientSize(int width, int height, bool sizeable);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The screen's available area less the frame.
    QSize ScreenRoom() const;
    // Sizes the window to the client area with the strip and the panel; the
    // panel gives up room first when the window would not fit the screen.
    void UpdateFrame();
    // Moves the window back onto the screen as far as it grew past its edge
    // from the frame `before`.
    void KeepOnScreen(const QRect& before);
    // Places the strip and the panel in the window as it now is.
    void PlaceExtras();
    // Row `row` of the strip, made with the rows above it when missing.
    QHBoxLayout* StripLine(int row);
    void PlaceInStrip(QWidget* control, int row, int index);

    QSize given_;
    QSize client_;
    bool sizeable_ = false;
    QWidget* strip_ = nullptr;
    QWidget* panel_ = nullptr;
    QString title_;
};

// The application object: reports an error that escapes any event as the last
// resort of the guard.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Sets the application title, maps the missing "MS Sans Serif" onto a metric
// twin and makes the message boxes real Qt boxes.
void SetupPlatform(const QString& title);

// Shows a window of the additions in front and active. Shown for the first
// time, it is made no larger than its screen's available area leaves, with
// room for a usual frame: a size chosen for a large screen shrinks to fit.
void ShowInFront(QWidget* window);

// Sets the application title again in the language on view.
void RetitleApplication();

// Fills the dialog seam with Qt message boxes.
void InstallMessageBoxes();
