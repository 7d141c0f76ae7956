// The headless user: a fixed random seed drives the whole program through its
// real windows for a few thousand actions. Random texts go into every field
// (typed through the key filters, or pasted), every enabled button is pressed,
// pages are switched and windows closed, inside every modal window that opens.
// Before each action the user checks what anyone could see: every dialog is one
// the program defines, no label shows an infinity, a NaN or an empty number, and
// the step counter and the shared values agree with what the windows show.

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "texts/NumberTexts.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned Seed = 20240917;
// A fixed number of actions, never a time budget: the same seed takes the
// same path however loaded the machine is.
constexpr int Actions = 3000;

const QString kRefusal = "Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r- там корня нет;\r"
                         "- на этом отрезке несколько корней.";
const QStringList kFloatingPointFaults = {"Floating point division by zero.",
                                          "Invalid floating point operation.",
                                          "Floating point overflow."};
const QRegularExpression kConversionFault(R"(^'.*' is not a valid floating point value\.$)",
                                          QRegularExpression::DotMatchesEverythingOption);

// Signs of a number that is not one: an infinity or a NaN written out.
const QRegularExpression kNotANumber("inf|nan", QRegularExpression::CaseInsensitiveOption);
// Signs of an empty number in the composed texts: "f()", "[ ;", "; ]", "—  =",
// "=" followed by nothing or by a second blank, a step label "()".
const QRegularExpression kEmptyNumber(R"(f'{0,2}\(\s*\)|\[\s*;|;\s*\]|—\s+=|= $|= {2,}|^\(\)$)");
const QRegularExpression kGeneralNumber(R"(^-?[0-9]+(,[0-9]+)?(E-?[0-9]+)?$)");
// A memo row with an empty number: "=" at its end or before a gap.
const QRegularExpression kEmptyRowNumber(R"(=\s*$|=\s{2,})");

// Pieces of what the user types: the language's tokens, the keys the filters
// map (point, colon, capitals, the Russian layout), other Cyrillic, the signs.
// No Latin "a" or "f", so "inf" and "nan" never come from the user's own text.
const QStringList kTokens = {"0",   "1", "2",   "3", "5", "9", ",", ".",    "x",    "x",   "+",
                             "-",   "*", "/",   "^", "(", ")", " ", "sin(", "cos(", "tg(", "lg(",
                             "ln(", "s", "i",   "n", "c", "o", "t", "g",    "l",    "e",   "E",
                             ":",   "X", "SIN", "ч", "ы", "д", "т", "Ж",    "€",    "—"};
const QStringList kNumbers = {"0",    "1",     "2",    "-1",     "1,5",  "0,5", "-2",
                              "10",   "0,001", "0,01", "0,1",    "1E-3", "1e3", "3",
                              "-0,5", "2,5",   "100",  "0,0001", "-10"};
const QStringList kOddNumbers = {"",
                                 ",",
                                 "-",
                                 "1E400",
                                 "1E308",
                                 "1E-320",
                                 "1.5",
                                 "1,2,3",
                                 "99999999999999999999",
                                 "0,00000000000000000001",
                                 "1 000",
                                 " 2 ",
                                 "+3",
                                 "-0",
                                 "1e",
                                 "E5",
                                 "0,0010",
                                 "1,"};
const QStringList kFormulas = {"x^3-2*x^2+3*x-5",
                               "lg(x)-x*x+3",
                               "ln(10)/x-2*x",
                               "0-ln(10)/x*x-2",
                               "x*x-0,6",
                               "(lg(x)+3)^(1/2)",
                               "x-2",
                               "x*x+1",
                               "1/x",
                               "0/x",
                               "x^x",
                               "sin(x)",
                               "cos(x)-x",
                               "tg(x)",
                               "10^x",
                               "x^400",
                               "2 3",
                               "sin x",
                               "",
                               "x",
                               "0",
                               "x+2,2",
                               "(0-2)^x",
                               "ln(x)",
                               "lg(0-x)",
                               "x*x-2",
                               "2*x",
                               "2",
                               "x^3-x-1",
                               "cos(x)",
                               "(x-1)*(x-2)*(x-3)",
                               "1,2,3+x"};

// How far the user has read a memo.
struct MemoView {
    qsizetype Rows = 0;
    QString First;
    QString Last;
};

struct BusyAction {
    QWidget* Window;    // the window acted in
    qsizetype FaultsAt; // default error boxes recorded when the action began
};

// Aborts with the last action when the event loop stops turning: a handler that
// never returns would otherwise only show as the test's timeout.
class Watchdog {
  public:
    Watchdog() : thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Alive(const QString& lastAction) {
        const std::lock_guard<std::mutex> lock(mutex_);
        last_ = lastAction.toStdString();
        beat_ = std::chrono::steady_clock::now();
    }

  private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            if (std::chrono::steady_clock::now() - beat_ > std::chrono::seconds(30)) {
                std::fprintf(stderr, "No event for 30 s after: %s\n", last_.c_str());
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string last_;
    std::chrono::steady_clock::time_point beat_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

// The rounded display text of a value, as the windows write it now.
QString Shown(double value) {
    return QString::fromStdString(RoundedDisplayText(value, Digits));
}

// Whether rounding a shown value again gives its text back: up to 16 places and
// below 1E36, where the text switches to two digits.
bool Comparable(std::initializer_list<double> values) {
    if (Digits > 15)
        return false;
    for (double v : values)
        if (!(std::fabs(v) < 1e36))
            return false;
    return true;
}

// The main window's page that a method window solves, or -1.
int PageOf(const QWidget* window) {
    if (window == Form2)
        return 0;
    if (window == MetodKas || window == MetodKas2)
        return 1;
    if (window == MetodDel)
        return 2;
    if (window == MetodIter)
        return 3;
    return -1;
}

// The window's class: the forms' titles are neither unique nor always set.
QString Name(const QWidget* window) {
    return window->metaObject()->className();
}

bool IsFormulaField(const TEdit* field) {
    return field == Form1->Edit3 || field == Form1->Edit7 || field == Form1->Edit8 ||
           field == Form1->Edit6 || field == Form1->Edit15 || field == Form1->Edit18;
}

template <class T> QList<T*> Visible(QWidget* window) {
    QList<T*> result;
    for (T* w : window->findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            result << w;
    return result;
}

class HeadlessUser {
  public:
    explicit HeadlessUser(unsigned seed) : random_(seed) {}

    // Acts until the actions are used up, then closes every window it opened.
    void Run(int actions);

    QStringList Faults;
    QHash<const QWidget*, int> Entered; // how often the user acted in each window

  private:
    void Schedule() {
        QTimer::singleShot(0, [this] { Tick(); });
    }
    void Tick();
    void WindDown(QWidget* window);
    void Act(QWidget* window);
    void Perform(QWidget* window, const QString& what, const std::function<void()>& action);

    void TypeInto(TEdit* field);
    void Click(QWidget* window, QPushButton* button);
    void SwitchPage(QWidget* window, QTabWidget* pages);
    void RestoreMainWindow();

    QString RandomText(bool formula);
    QString Junk(int length);
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    const QString& Pick(const QStringList& list) { return list[Below(int(list.size()))]; }

    void Expect(bool holds, const QString& what);
    void CheckDialogs();
    void CheckTexts(QWidget* window);
    void CheckMemo(TMemo* memo);
    void CheckMethodWindow(QWidget* window);
    void CheckSteps(QWidget* window);
    void NoteFreshness(QWidget* window);

    static qsizetype FaultBoxes();
    static QList<QWidget*> ShownWindows();

    std::mt19937 random_;
    int actionsLeft_ = 0;
    QEventLoop loop_;
    Watchdog watchdog_;
    std::vector<BusyAction> busy_;
    std::deque<QString> log_;
    QPointer<QWidget> lastWindow_;
    QSet<QWidget*> shownBefore_;
    BusyAction opening_{nullptr, 0}; // the window just opened, and by what
    QHash<QWidget*, bool> fresh_;    // the last step ran without a fault box
    QHash<TMemo*, MemoView> memosChecked_;
    QHash<TEdit*, QString> startTexts_;
    qsizetype dialogsChecked_ = 0;
    qsizetype faultsSeen_ = 0;
};

void HeadlessUser::Run(int actions) {
    actionsLeft_ = actions;
    for (TEdit* field : Form1->findChildren<TEdit*>())
        startTexts_[field] = field->text();
    dialogsChecked_ = DialogRecorder::Instance().Dialogs.size();
    faultsSeen_ = FaultBoxes();
    Schedule();
    loop_.exec();
}

void HeadlessUser::Tick() {
    watchdog_.Alive(log_.empty() ? QString("start") : log_.back());
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = Form1;
    // Inside a handler that processes events between its own steps: a real
    // user's input waits until the handler has returned.
    if (!busy_.empty() && busy_.back().Window == window) {
        Schedule();
        return;
    }
    CheckDialogs();
    const QList<QWidget*> shown = ShownWindows();
    if (actionsLeft_ <= 0) {
        WindDown(window);
        return;
    }
    // A window that has just opened: its activation runs first, as for a real user.
    if (window != lastWindow_) {
        opening_ = {shownBefore_.contains(window) ? nullptr : window,
                    busy_.empty() ? FaultBoxes() : busy_.back().FaultsAt};
        lastWindow_ = window;
        shownBefore_ = QSet<QWidget*>(shown.begin(), shown.end());
        Schedule();
        return;
    }
    shownBefore_ = QSet<QWidget*>(shown.begin(), shown.end());
    for (QWidget* w : shown)
        CheckTexts(w);
    NoteFreshness(window);
    CheckMethodWindow(window);
    Schedule();
    Act(window);
}

void HeadlessUser::WindDown(QWidget* window) {
    if (window != Form1) {
        log_.push_back(Name(window) + ": close it");
        CloseWindow(window);
        Schedule();
        return;
    }
    if (busy_.empty())
        loop_.quit();
    else
        Schedule();
}

void HeadlessUser::Act(QWidget* window) {
    --actionsLeft_;
    ++Entered[window];
    const QList<TEdit*> fields = Visible<TEdit>(window);
    const QList<QPushButton*> buttons = Visible<QPushButton>(window);
    const QList<QTabWidget*> pages = Visible<QTabWidget>(window);
    const int roll = Below(100);
    if (roll < 45 && !fields.isEmpty()) {
        const int index = Below(int(fields.size()));
        Perform(window, "field " + QString::number(index),
                [this, field = fields[index]] { TypeInto(field); });
    } else if (roll < 80 && !buttons.isEmpty()) {
        Click(window, buttons[Below(int(buttons.size()))]);
    } else if (roll < 88 && !pages.isEmpty()) {
        SwitchPage(window, pages.front());
    } else if (roll < 93 && window == Form1) {
        Perform(window, "restore the main window's texts", [this] { RestoreMainWindow(); });
    } else if (roll < 97 && window != Form1) {
        Perform(window, "close it", [window] { CloseWindow(window); });
    } else {
        const Qt::Key key = Below(2) ? Qt::Key_Return : Qt::Key_Escape;
        Perform(window, key == Qt::Key_Return ? "press Enter" : "press Escape",
                [window, key] { QTest::keyClick(window, key); });
    }
}

void HeadlessUser::Perform(QWidget* window, const QString& what,
                           const std::function<void()>& action) {
    log_.push_back(Name(window) + ": " + what);
    if (log_.size() > 25)
        log_.pop_front();
    busy_.push_back({window, FaultBoxes()});
    action();
    busy_.pop_back();
}

void HeadlessUser::TypeInto(TEdit* field) {
    const QString text = RandomText(IsFormulaField(field));
    const int mode = Below(100);
    log_.back() += mode < 15   ? ": paste \"" + text + "\""
                   : mode < 30 ? ": backspaces"
                               : ": type \"" + text + "\"";
    if (mode < 15) {
        // Pasted: the key filters do not see it.
        field->selectAll();
        field->insert(text);
        return;
    }
    if (mode < 30) {
        for (int i = Below(6); i >= 0; --i)
            QTest::keyClick(field, Qt::Key_Backspace);
        return;
    }
    if (mode < 75)
        field->selectAll();
    else
        field->end(false);
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void HeadlessUser::Click(QWidget* window, QPushButton* button) {
    Perform(window, "press \"" + button->text() + "\"", [&] {
        const qsizetype before = FaultBoxes();
        QTest::mouseClick(button, Qt::LeftButton);
        // A step that ran to its end: the window shows the values of this step.
        // The buttons that additions put beside the given ones run no step.
        if (window->isVisible() && qobject_cast<TButton*>(button))
            fresh_[window] = FaultBoxes() == before;
    });
}

void HeadlessUser::SwitchPage(QWidget* window, QTabWidget* pages) {
    const int index = Below(pages->count());
    Perform(window, "switch to page " + QString::number(index), [pages, index] {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    });
}

// The start texts of every field, so that the requests can succeed again.
void HeadlessUser::RestoreMainWindow() {
    for (auto it = startTexts_.begin(); it != startTexts_.end(); ++it)
        SetField(it.key(), it.value());
}

QString HeadlessUser::RandomText(bool formula) {
    const int kind = Below(100);
    if (kind < 5)
        return Junk(60 + Below(240));
    if (kind < 45)
        return Junk(Below(14));
    if (!formula)
        return kind < 85 ? Pick(kNumbers) : Pick(kOddNumbers);
    QString text = Pick(kFormulas);
    if (kind >= 80)
        text.insert(Below(int(text.size()) + 1), Pick(kTokens));
    return text;
}

QString HeadlessUser::Junk(int length) {
    QString text;
    while (text.size() < length)
        text += Pick(kTokens);
    return text;
}

void HeadlessUser::Expect(bool holds, const QString& what) {
    if (holds || Faults.size() >= 20)
        return;
    QStringList recent(log_.begin(), log_.end());
    Faults << what + "\n    after: " + recent.mid(recent.size() - 6).join("\n           ");
}

qsizetype HeadlessUser::FaultBoxes() {
    qsizetype count = 0;
    for (const DialogRequest& d : DialogRecorder::Instance().Dialogs)
        count += d.Kind == DialogKind::DefaultErrorBox ? 1 : 0;
    return count;
}

QList<QWidget*> HeadlessUser::ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm*>(w) && w->isVisible())
            shown << w;
    return shown;
}

// Every dialog is one the program defines, with its own title.
void HeadlessUser::CheckDialogs() {
    const std::vector<DialogRequest>& dialogs = DialogRecorder::Instance().Dialogs;
    for (; dialogsChecked_ < qsizetype(dialogs.size()); ++dialogsChecked_) {
        const DialogRequest& d = dialogs[dialogsChecked_];
        const QString text = QString::fromStdString(d.Text);
        const bool known =
            d.Kind == DialogKind::ErrorDialog
                ? d.Title == "Error" && (text == CrookedExpression || text == kRefusal)
                : d.Title == ApplicationTitle() && (kFloatingPointFaults.contains(text) ||
                                                    kConversionFault.match(text).hasMatch());
        Expect(known, "a dialog the program does not define: \"" + text + "\"");
    }
    // A fault leaves what its step had written: those windows no longer agree.
    const qsizetype faults = FaultBoxes();
    if (faults != faultsSeen_)
        for (auto it = fresh_.begin(); it != fresh_.end(); ++it)
            it.value() = false;
    faultsSeen_ = faults;
}

void HeadlessUser::CheckTexts(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const QString text = label->text();
        Expect(!kNotANumber.match(text).hasMatch() && !kEmptyNumber.match(text).hasMatch(),
               Name(window) + " shows \"" + text + "\"");
    }
    if (window == Form1)
        Expect(Form1->Label6->text() == "..." ||
                   kGeneralNumber.match(Form1->Label6->text()).hasMatch(),
               "f(x) shows \"" + Form1->Label6->text() + "\"");
    for (TMemo* memo : window->findChildren<TMemo*>())
        CheckMemo(memo);
}

// The rows added since the last look. A memo whose first or last checked row
// has changed was cleared and filled anew, and is read from its start.
void HeadlessUser::CheckMemo(TMemo* memo) {
    const QStringList& lines = memo->Lines();
    MemoView& seen = memosChecked_[memo];
    if (seen.Rows > lines.size() ||
        (seen.Rows > 0 && (lines.front() != seen.First || lines[seen.Rows - 1] != seen.Last)))
        seen.Rows = 0;
    for (; seen.Rows < lines.size(); ++seen.Rows)
        Expect(!kNotANumber.match(lines[seen.Rows]).hasMatch() &&
                   !kEmptyRowNumber.match(lines[seen.Rows]).hasMatch(),
               Name(memo->window()) + " lists \"" + lines[seen.Rows] + "\"");
    if (seen.Rows > 0) {
        seen.First = lines.front();
        seen.Last = lines.back();
    }
}

// A window just opened by the user's last action agrees with the shared values
// when no fault box came since that action began.
void HeadlessUser::NoteFreshness(QWidget* window) {
    if (opening_.Window != window)
        return;
    fresh_[window] = FaultBoxes() == opening_.FaultsAt;
    opening_ = {nullptr, 0};
}

// While a method window is open, the solve request's page, e and Digits hold,
// and the steps agree with the shared values.
void HeadlessUser::CheckMethodWindow(QWidget* window) {
    const int page = PageOf(window);
    if (page < 0)
        return;
    const QString title = Name(window);
    Expect(Form1->TabbedNotebook1->currentIndex() == page, title + " is open on another page");
    TEdit* const tolerances[] = {Form1->Edit5, Form1->Edit13, Form1->Edit14, Form1->Edit17};
    const std::string e = tolerances[page]->text().toStdString();
    Expect(Digits == DigitsRule(e), title + ": Digits differs from the tolerance text");
    try {
        Expect(Eps == ConvertNumber(e), title + ": Eps differs from the tolerance field");
        // The tangent method reads a and b and never rounds them.
        if (page == 1)
            Expect(ValA == ConvertNumber(Form1->Edit11->text().toStdString()) &&
                       ValB == ConvertNumber(Form1->Edit12->text().toStdString()),
                   title + ": a or b differs from its field");
    } catch (const std::exception& error) {
        Expect(false, title + " is open on a field that does not convert: " + error.what());
    }
    if (fresh_.value(window))
        CheckSteps(window);
}

void HeadlessUser::CheckSteps(QWidget* window) {
    const QString title = Name(window);
    const QString step = QString::fromStdString(StepLabel(StepNo));
    auto interval = [] { return "=>   [" + Shown(ValA) + " ; " + Shown(ValB) + "]"; };
    if (window == Form2) {
        Expect(Form2->Label2->text() == step, title + ": the step label is not StepNo");
        if (Comparable({ValA, ValB, XPrev})) {
            if (Form2->Label19->isVisible())
                Expect(Form2->Label19->text() == interval(), title + ": the interval is not a, b");
            if (Form2->Button1->isEnabled())
                Expect(Form2->Label15->text() == Shown(XPrev), title + ": x(n) is not XPrev");
        }
        if (!Form2->Button1->isEnabled())
            Expect(Form2->Label26->text() == "x = " + Form2->Label15->text(),
                   title + ": the root is not x(n)");
    } else if (window == MetodKas2) {
        const bool going = MetodKas2->Button1->isEnabled();
        Expect(MetodKas2->Label2->text() == step, title + ": the step label is not StepNo");
        if (Comparable({XCur}))
            Expect((going ? MetodKas2->Label15 : MetodKas2->Label13)->text() == Shown(XCur),
                   title + ": XCur is not the approximation shown");
        if (!going)
            Expect(MetodKas2->Label26->text() == "x = " + MetodKas2->Label15->text(),
                   title + ": the root is not x(n)");
    } else if (window == MetodDel) {
        const bool going = MetodDel->Button1->isEnabled();
        if (StepNo == 0)
            Expect(!going, title + ": StepNo is 0 while the method goes on");
        else
            Expect(MetodDel->Label2->text() == step, title + ": the step label is not StepNo");
        if (Comparable({ValA, ValB}) && MetodDel->Label19->isVisible())
            Expect(MetodDel->Label19->text() == interval(), title + ": the interval is not a, b");
        if (!going)
            Expect(MetodDel->Label26->text() == "x = " + MetodDel->Label15->text(),
                   title + ": the root is not the midpoint");
    } else if (window == MetodIter) {
        Expect(MetodIter->Label2->text() == step, title + ": the step label is not StepNo");
        if (Comparable({ValA}))
            Expect(MetodIter->Label7->text() == Shown(ValA), title + ": x(n) is not ValA");
        if (!MetodIter->Button1->isEnabled())
            Expect(MetodIter->Label26->text() == "x = " + MetodIter->Label7->text(),
                   title + ": the root is not x(n)");
    }
}

} // namespace

class TestHeadlessUser : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { EnsureProgram(); }

    void randomUser() {
        HeadlessUser user(Seed);
        user.Run(Actions);
        QStringList visits;
        for (auto it = user.Entered.begin(); it != user.Entered.end(); ++it)
            visits << Name(it.key()) + " " + QString::number(it.value());
        visits.sort();
        qInfo("actions per window: %s; dialogs: %d", qPrintable(visits.join(", ")),
              int(DialogRecorder::Instance().Dialogs.size()));
        QVERIFY2(!QApplication::activeModalWidget(), "a window is still open");
        QVERIFY(Form1->isVisible());
        QVERIFY2(user.Faults.isEmpty(), qPrintable(user.Faults.join("\n")));
        // A user who never reached a window tested nothing there.
        for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Get_ab),
                                static_cast<QWidget*>(MetodKas), static_cast<QWidget*>(MetodKas2),
                                static_cast<QWidget*>(MetodDel), static_cast<QWidget*>(MetodIter),
                                static_cast<QWidget*>(SetAB)})
            QVERIFY2(user.Entered.value(window) > 0, qPrintable("never acted in " + Name(window)));
    }
};

QTEST_MAIN(TestHeadlessUser)
#include "tst_headless_user.moc"
