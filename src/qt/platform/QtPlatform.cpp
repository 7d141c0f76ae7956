#include "platform/QtPlatform.h"

#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "platform/Controls.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One frame per running handler: the windows that asked to close during it.
std::vector<std::vector<QPointer<TForm>>>& CloseRequests() {
    static std::vector<std::vector<QPointer<TForm>>> frames;
    return frames;
}

// Shows the default error box for `message`. Building or showing the box can
// fail in turn (out of memory); then one line on stderr, which needs no memory
// of its own, reports the first error, and the program goes on.
void Report(std::string_view message) noexcept {
    try {
        ShowDefaultErrorBox(std::string(message));
    } catch (...) {
        std::fputs("Error (no error box could be shown): ", stderr);
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
}

// Runs `action`; an error that escapes it is reported in the default error box.
void ReportingErrors(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        Report(ErrorMessage(error));
    } catch (...) {
        Report("Unknown error");
    }
}

} // namespace

void RunHandler(const std::function<void()>& handler) {
    CloseRequests().emplace_back();
    ReportingErrors(handler);
    const std::vector<QPointer<TForm>> closing = std::move(CloseRequests().back());
    CloseRequests().pop_back();
    for (const QPointer<TForm>& form : closing)
        if (form)
            form->done(QDialog::Rejected);
}

QFont ProgramFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(16);
    return font;
}

TForm::TForm(QWidget* parent) : QDialog(parent) {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 220, 192));
    setPalette(palette);
    setFont(ProgramFont());
}

int TForm::ShowModal() {
    return exec();
}

void TForm::Close() {
    if (CloseRequests().empty())
        done(QDialog::Rejected);
    else
        CloseRequests().back().push_back(this);
}

void TForm::SetClientSize(int width, int height, bool sizeable) {
    sizeable_ = sizeable;
    if (sizeable)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    else
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    given_ = client_ = QSize(width, height);
    UpdateFrame();
}

void TForm::SetClientArea(QSize size) {
    size = size.boundedTo(MaxClientArea()).expandedTo(given_);
    if (size == client_)
        return;
    client_ = size;
    UpdateFrame();
}

QWidget* TForm::Strip() {
    if (!strip_) {
        strip_ = new QWidget(this);
        strip_->setObjectName(QStringLiteral("extraButtons"));
        KeepWords(strip_, [strip = strip_] {
            strip->setAccessibleName(
                QCoreApplication::translate("Platform", "Дополнительные действия"));
        });
        auto* rows = new QVBoxLayout(strip_);
        rows->setContentsMargins(8, 4, 8, 6);
        strip_->show();
    }
    return strip_;
}

void TForm::AddToStrip(QWidget* control, int row) {
    // The stretch stays after them, so the buttons line up from the left.
    PlaceInStrip(control, row, StripLine(row)->count() - 1);
}

void TForm::AddToStripEnd(QWidget* control, int row) {
    PlaceInStrip(control, row, StripLine(row)->count());
}

QHBoxLayout* TForm::StripLine(int row) {
    auto* rows = static_cast<QVBoxLayout*>(Strip()->layout());
    while (rows->count() <= row) {
        auto* line = new QHBoxLayout;
        line->addStretch();
        rows->addLayout(line);
    }
    return static_cast<QHBoxLayout*>(rows->itemAt(row)->layout());
}

void TForm::PlaceInStrip(QWidget* control, int row, int index) {
    StripLine(row)->insertWidget(index, control);
    control->installEventFilter(this);
    // Enter presses a focused button of the strip as it presses the window's own.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        PressOnEnter(button);
    UpdateFrame();
}

void TForm::SetSidePanel(QWidget* panel) {
    panel_ = panel;
    panel_->setParent(this);
    panel_->installEventFilter(this);
    UpdateFrame();
}

QSize TForm::ScreenRoom() const {
    const QScreen* screen = this->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the window has been shown; before, it counts as none.
    return screen->availableGeometry().size() - (frameGeometry().size() - size());
}

QSize TForm::MaxClientArea() const {
    QSize room = ScreenRoom();
    if (strip_)
        room.rheight() -= strip_->sizeHint().height();
    return room.expandedTo(given_);
}

void TForm::UpdateFrame() {
    const bool side = panel_ && !panel_->isHidden();
    const int stripHeight = strip_ ? strip_->sizeHint().height() : 0;
    // The least the window may be: the client area with the strip below it, so
    // that a window dragged smaller never lets the strip cover a control.
    QSize least(client_.width(), client_.height() + stripHeight);
    if (strip_)
        least.setWidth(std::max(least.width(), strip_->minimumSizeHint().width()));
    QSize size = client_;
    if (side) {
        // The panel takes what the screen leaves beside the client area, up to
        // the width it asks for; with less than it can do with, it takes none,
        // so that the texts of the steps stay whole.
        const int smallest = std::max(0, panel_->minimumSizeHint().width());
        const int wanted = std::max(smallest, panel_->sizeHint().width());
        const int left = ScreenRoom().width() - client_.width();
        const int panelWidth = left >= smallest ? std::min(left, wanted) : 0;
        size = QSize(size.width() + panelWidth,
                     std::max(size.height(), panel_->minimumSizeHint().height()));
    }
    size = QSize(std::max(size.width(), least.width()), size.height() + stripHeight);
    const QRect before = frameGeometry();
    if (sizeable_) {
        setMinimumSize(least);
        resize(size);
    } else {
        setFixedSize(size);
    }
    KeepOnScreen(before);
    PlaceExtras();
}

void TForm::KeepOnScreen(const QRect& before) {
    const QScreen* screen = this->screen();
    if (!isVisible() || !screen)
        return;
    // A window that grew past the screen's edge moves back in by as much as it
    // grew past it; one the user dragged partly off stays where it was put.
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const auto back = [](int from, int end, int limit, int wasEnd, int first) {
        const int over = end - std::max(limit, wasEnd);
        return over > 0 ? std::max(std::min(first, from), from - over) : from;
    };
    const QPoint to(back(frame.left(), frame.right(), room.right(), before.right(), room.left()),
                    back(frame.top(), frame.bottom(), room.bottom(), before.bottom(), room.top()));
    if (to != frame.topLeft())
        move(to);
}

void TForm::PlaceExtras() {
    const int stripHeight = strip_ ? strip_->sizeHint().height() : 0;
    if (strip_)
        strip_->setGeometry(0, height() - stripHeight, width(), stripHeight);
    if (panel_)
        panel_->setGeometry(client_.width(), 0, std::max(0, width() - client_.width()),
                            height() - stripHeight);
}

void TForm::setWindowTitle(const QString& title) {
    title_ = title;
    QDialog::setWindowTitle(FormWords(title));
}

void TForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        QDialog::setWindowTitle(FormWords(title_));
    QDialog::changeEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceExtras();
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    // Showing or hiding the panel or a control of the strip gives it room or
    // takes the room back.
    if ((watched == panel_ || (strip_ && watched->parent() == strip_)) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        UpdateFrame();
    return QDialog::eventFilter(watched, event);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // An empty title would show the application's name in the title bar.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(QStringLiteral(" "));
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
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
    ReportingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

namespace {

QString applicationTitle;

} // namespace

void SetupPlatform(const QString& title) {
    applicationTitle = title;
    RetitleApplication();
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    InstallMessageBoxes();
}

void ShowInFront(QWidget* window) {
    if (!window->isVisible() && window->screen()) {
        // The frame is known only once the window is shown.
        const QSize usualFrame(16, 48);
        const QSize room = window->screen()->availableGeometry().size() - usualFrame;
        window->resize(window->size().boundedTo(room));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void RetitleApplication() {
    SetApplicationTitle(FormWords(applicationTitle).toStdString());
}

void InstallMessageBoxes() {
    SetDialogHandler([](const DialogRequest& request) {
        QString text = QString::fromStdString(request.Text);
        // The program separates lines with a lone carriage return.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(request.Title), text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.setFont(ProgramFont());
        box.exec();
    });
}
