/*
 * Supplies TForm, the base window, and the error handling around it. A form's queued FormActivate
 * runs through RunHandler, which reports escaping errors in the default box and holds back Close
 * calls until the handler ends. TApplication::notify reports errors from any event, and
 * InstallMessageBoxes turns those reports into critical message boxes.
 */
#include "platform/QtPlatform.h"

#include "platform/Dialogs.h"

#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

#include <vector>

namespace {

// One frame per running handler: the windows that asked to close during it.
std::vector<std::vector<QPointer<TForm>>>& CloseRequests() {
    static std::vector<std::vector<QPointer<TForm>>> frames;
    return frames;
}

// Runs `action`; an error that escapes it is reported in the default error box.
void ReportingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ShowDefaultErrorBox(error.what());
    } catch (...) {
        ShowDefaultErrorBox("Unknown error");
    }
}

} // namespace

void RunHandler(const std::function<void()>& handler) {
    // Each call gets its own frame, so nested handlers close only the forms asked for within them.
    // The frame is moved out and popped before closing, so code run by done() sees the outer
    // frame, and QPointer skips forms deleted meanwhile.
    CloseRequests().emplace_back();
    ReportingErrors(handler);
    const std::vector<QPointer<TForm>> closing = std::move(CloseRequests().back());
    CloseRequests().pop_back();
    for (const QPointer<TForm>& form : closing)
        if (form)
            form->done(QDialog::Rejected);
}

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(palette);
    QFont font("MS Sans Serif");
    font.setPixelSize(16);
    setFont(font);
}

int TForm::ShowModal() {
    return exec();
}

void TForm::Close() {
    // Outside any handler the window closes at once.
    if (CloseRequests().empty())
        done(QDialog::Rejected);
    else
        CloseRequests().back().push_back(this);
}

void TForm::SetClientSize(int width, int height, bool sizeable) {
    // A sizeable window gets minimize and maximize buttons and may be resized; otherwise its size
    // is fixed.
    if (sizeable) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        resize(width, height);
    } else {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(width, height);
    }
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows that the window system makes on its own, such as a restore, neither recenter the
    // window nor activate it again.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Queued so that FormActivate runs once the window is up and its event loop is turning.
    QMetaObject::invokeMethod(
        this, [this] { RunHandler([this] { FormActivate(); }); }, Qt::QueuedConnection);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // A window closes from its close box or its own buttons, never from Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // An exception escaping an event handler is reported, and the event then counts as unhandled.
    ReportingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetupPlatform(const QString& title) {
    SetApplicationTitle(title.toStdString());
    // TForm asks for this font by name, and the substitution supplies Liberation Sans where it is
    // missing.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    InstallMessageBoxes();
}

void InstallMessageBoxes() {
    SetDialogHandler([](const DialogRequest& request) {
        QString text = QString::fromStdString(request.Text);
        // The program separates lines with a lone carriage return.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(request.Title), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
}
