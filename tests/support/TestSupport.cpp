/*
 * Sets up the whole program once per test binary and gives the window tests helpers that keep runs
 * apart. EnsureProgram points settings at a private temporary folder, creates the program, copies
 * the real save dialogs through StandardSaveDialogs before replacing them, and routes every dialog
 * into DialogRecorder. ProgramTest ties FieldsKept and the recorder to QtTest's per-test hooks, so
 * each test starts with an empty record and ends with the fields and page restored. ModalDriver
 * polls with a timer for the next modal window, so a test can act inside the nested event loop
 * that window runs. The file-dialog and full-disk helpers change the save hooks or the filesystem
 * only while they live.
 */
#include "tests/support/TestSupport.h"

#include "aids/FunctionTableWindow.h"
#include "app/Program.h"
#include "files/SaveFiles.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/TangentStartWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A function-local static, made on first use and shared by the whole binary, so the handler
// installed in EnsureProgram and every test read the same list.
DialogRecorder& DialogRecorder::Instance() {
    static DialogRecorder recorder;
    return recorder;
}

QStringList DialogRecorder::Texts() const {
    QStringList texts;
    for (const DialogRequest& d : Dialogs)
        texts << QString::fromStdString(d.Text);
    return texts;
}

void EnsureProgram() {
    // Form1 is set once the program exists, so later calls from each test class and from
    // Transcript return here at once.
    if (Form1)
        return;
    // Settings go to a test location, never the user's, and start empty: to a
    // folder of this process's own, as the test binaries run side by side and
    // would otherwise change each other's settings (the file type chosen last)
    // in the middle of a test.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("approx-methods-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("approx-methods-tests"));
    // Static so the folder lives as long as the process; a local QTemporaryDir would delete it on
    // return while QSettings still points there.
    static const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    CreateProgram();
    // Called before the hooks below are replaced, so its static copy keeps the program's real
    // dialogs for RealFileDialog to put back.
    StandardSaveDialogs();
    SetDialogHandler(
        [](const DialogRequest& r) { DialogRecorder::Instance().Dialogs.push_back(r); });
    // Saving and printing never open a real dialog: the file dialog is
    // cancelled and the preview only lays the pages out.
    SaveDialogs().AskFileName = [](QWidget*, const TSaveQuestion&) { return TSaveAnswer(); };
    SaveDialogs().ShowError = [](QWidget*, const QString& text) {
        qWarning("%s", qPrintable(text));
    };
    // pageCount makes the document lay itself out into pages, so the layout code still runs with
    // nothing shown.
    SaveDialogs().PrintPreview = [](QWidget*, QTextDocument& document) { document.pageCount(); };
    Form1->show();
}

const TSaveDialogs& StandardSaveDialogs() {
    // Copied on the first call only; later calls return that copy even after SaveDialogs() has
    // been changed.
    static const TSaveDialogs standard = SaveDialogs();
    return standard;
}

// Any number other than 1 to 5, page 0 included, falls to the default branch.
QList<TEdit*> PageFields(int page) {
    switch (page) {
    case 1:
        return {Form1->Edit11, Form1->Edit12, Form1->Edit13,
                Form1->Edit7,  Form1->Edit8,  Form1->Edit6};
    case 2:
        return {Form1->Edit9, Form1->Edit10, Form1->Edit14, Form1->Edit15};
    case 3:
        return {Form1->Edit16, Form1->Edit17, Form1->Edit18};
    case 4:
        return {Form1->Edit19, Form1->Edit20, Form1->Edit21, Form1->Edit22};
    case 5:
        return {Form1->Edit23, Form1->Edit24, Form1->Edit25,
                Form1->Edit26, Form1->Edit27, Form1->Edit28};
    default:
        return {Form1->Edit1, Form1->Edit2, Form1->Edit5, Form1->Edit3};
    }
}

QSize MainWindowSize() {
    // The height is fixed at 327; the width is 480 unless the tab bar prefers more, e.g. a tab bar
    // wanting 530 gives 530 × 327.
    return {std::max(480, Form1->TabbedNotebook1->tabBar()->sizeHint().width()), 327};
}

void SetField(TEdit* field, const QString& text) {
    field->setText(text);
}

// Takes every TEdit under the main window and the function table window, so a test may type in any
// of them and the destructor puts all of it back.
FieldsKept::FieldsKept() : page_(Form1->TabbedNotebook1->currentIndex()) {
    for (TEdit* field : Form1->findChildren<TEdit*>() + Get_ab->findChildren<TEdit*>())
        texts_.emplace_back(field, field->text());
}

FieldsKept::~FieldsKept() {
    for (const auto& [field, text] : texts_)
        SetField(field, text);
    Form1->TabbedNotebook1->setCurrentIndex(page_);
}

void ProgramTest::initTestCase() {
    EnsureProgram();
}

void ProgramTest::init() {
    // Cleared before each test so that cleanup's check sees only the dialogs this test caused.
    DialogRecorder::Instance().Clear();
    // emplace builds a fresh FieldsKept, taking the texts as they stand before the test body runs.
    kept_.emplace();
}

void ProgramTest::cleanup() {
    // Resetting runs the destructor first, so fields and page are restored even when the dialog
    // check below fails.
    kept_.reset();
    // Any recorded dialog fails the test, and QCOMPARE prints the unexpected texts.
    QCOMPARE(DialogRecorder::Instance().Texts(), QStringList());
}

// Parented to the watched widget, so the counter is deleted with it.
EventCounter::EventCounter(QWidget* widget, QEvent::Type type) : QObject(widget), type_(type) {
    widget->installEventFilter(this);
}

bool EventCounter::eventFilter(QObject*, QEvent* event) {
    // The bool adds 1 for a matching type; returning false lets every event reach the widget as
    // before.
    Count += event->type() == type_;
    return false;
}

void CloseWindow(QWidget* window) {
    // reject ends a QDialog's exec loop; other modal widgets get a close event instead.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// Held behind a pointer, so the header needs neither the timer nor the deadline type.
struct ModalDriver::State {
    QTimer timer;
    // The modal widget already active when the driver is made; it is never acted on or closed, so
    // a nested driver leaves its outer window alone.
    QPointer<QWidget> before;
    QPointer<QWidget> candidate;
    QDeadlineTimer deadline;
};

ModalDriver::ModalDriver(std::function<void(QWidget*)> action, int timeoutMs)
    : state_(std::make_unique<State>()) {
    state_->before = QApplication::activeModalWidget();
    state_->deadline = QDeadlineTimer(timeoutMs);
    // Polls every 5 ms; the timer's events are handled inside the modal window's own event loop,
    // which is how the action runs while that window blocks the caller.
    state_->timer.setInterval(5);
    QObject::connect(&state_->timer, &QTimer::timeout, [this, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // The deadline is checked first, so even a window that keeps opening others is closed once
        // time runs out.
        if (state_->deadline.hasExpired()) {
            state_->timer.stop();
            timedOut_ = true;
            // Closes modal windows from the top down until the one active at construction is back
            // or none is left, e.g. an error box first, then the window under it.
            while (QWidget* open = QApplication::activeModalWidget()) {
                if (open == state_->before)
                    break;
                CloseWindow(open);
            }
            return;
        }
        if (!modal || modal == state_->before || !modal->isVisible())
            return;
        // Seen on two polls in a row: its queued activation has run.
        if (state_->candidate != modal) {
            state_->candidate = modal;
            return;
        }
        // Stopped before the action, so an action that runs nested loops is never entered twice.
        state_->timer.stop();
        ran_ = true;
        action(modal);
    });
    state_->timer.start();
}

// Defined here, where State is complete, as unique_ptr's deleter needs.
ModalDriver::~ModalDriver() = default;

bool SolveIn(QWidget* window, const std::function<void()>& inside) {
    // Any other window that opens, such as an error box, is closed without running `inside`, and
    // Ran() still reports a run.
    ModalDriver driver([&](QWidget* opened) {
        if (opened == window)
            inside();
        CloseWindow(opened);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return driver.Ran() && !driver.TimedOut();
}

bool SolveInSteps(const std::function<void(QWidget*)>& inside) {
    bool ran = false;
    ModalDriver driver([&](QWidget* opened) {
        // A nested driver made here takes MetodKas as its `before`, so it waits for the steps
        // window that OKBtn opens on top.
        if (opened == MetodKas) {
            ModalDriver steps([&](QWidget* stepsWindow) {
                inside(stepsWindow);
                ran = true;
                CloseWindow(stepsWindow);
            });
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        } else {
            inside(opened);
            ran = true;
        }
        CloseWindow(opened);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    // `ran` becomes true only after `inside` has returned, so a steps window that never opened
    // counts as a failure.
    return ran && !driver.TimedOut();
}

int PressUntilDisabled(QAbstractButton* button, int limit) {
    int presses = 0;
    // Enablement is checked before each click: a button disabled from the start gives 0, one still
    // enabled after `limit` presses gives `limit`.
    for (; button->isEnabled() && presses < limit; ++presses)
        QTest::mouseClick(button, Qt::LeftButton);
    return presses;
}

// std::exchange installs the recording hooks and keeps the previous ones in one step; the
// destructor puts those back, so instances nest when destroyed in reverse order.
FileDialogAnswer::FileDialogAnswer(const QString& name, const QString& filter)
    : saved_(std::exchange(SaveDialogs().AskFileName,
                           [this, name, filter](QWidget*, const TSaveQuestion& question) {
                               Questions << question;
                               return TSaveAnswer{name, filter};
                           })),
      savedError_(std::exchange(SaveDialogs().ShowError,
                                [this](QWidget*, const QString& text) { Errors << text; })) {}

FileDialogAnswer::~FileDialogAnswer() {
    SaveDialogs().AskFileName = saved_;
    SaveDialogs().ShowError = savedError_;
}

// Puts back the real file dialog that StandardSaveDialogs copied at start-up; failure boxes still
// go to Errors, not qWarning.
RealFileDialog::RealFileDialog()
    : saved_(std::exchange(SaveDialogs().AskFileName, StandardSaveDialogs().AskFileName)),
      savedError_(std::exchange(SaveDialogs().ShowError,
                                [this](QWidget*, const QString& text) { Errors << text; })) {}

RealFileDialog::~RealFileDialog() {
    SaveDialogs().AskFileName = saved_;
    SaveDialogs().ShowError = savedError_;
}

void ChooseFilter(QFileDialog* dialog, const QString& filter) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // On failure QVERIFY returns from this helper, not from the test that called it.
    QVERIFY(types);
    const int index = types->findText(filter);
    QVERIFY(index >= 0);
    types->setCurrentIndex(index);
    // setCurrentIndex alone emits no activated signal, which a user's choice does emit.
    emit types->activated(index);
}

void EnterFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

FullFolder::FullFolder(const QList<std::pair<QString, QByteArray>>& files) {
    if (!dir_.isValid()) {
        skip_ = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray path = QFile::encodeName(dir_.path());
    // A 64k tmpfs mounted over the temporary folder; without root mount fails and errno tells why.
    if (mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0) {
        skip_ = QStringLiteral("a full disk is a small tmpfs, and mounting one needs root (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Set only after a successful mount, so the destructor never unmounts a folder it did not
    // mount.
    mounted_ = true;
    for (const auto& [name, bytes] : files) {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            skip_ = QStringLiteral("%1 could not be written").arg(name);
    }
    QFile filler(FilePath(QStringLiteral("filler")));
    // Unbuffered so each write reaches the filesystem at once and the full disk shows as a failed
    // write in the loop below.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        skip_ = QStringLiteral("the filler could not be written");
    const QByteArray block(4096, 'f');
    while (filler.write(block) > 0) {
    }
}

FullFolder::~FullFolder() {
    if (mounted_)
        umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QStringList FullFolder::Files() const {
    return QDir(dir_.path()).entryList(QDir::Files, QDir::Name);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString NoSpaceReason() {
    // Looked up in the QIODevice context, so it follows whichever translator is installed at the
    // time of the call.
    return QCoreApplication::translate("QIODevice", "No space left on device");
}

void Speak(const QString& language) {
    QVERIFY(SetLanguage(language));
    // The change reaches the application, which posts it to every window;
    // what the windows post in turn follows.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
}

const QRegularExpression CyrillicLetter(QStringLiteral("[А-Яа-яЁё]"));
