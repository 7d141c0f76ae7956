/*
 * Puts two theory pages in each method window's side panel and keeps them in step with the
 * solution. One TTheoryTrack per method listens to that method's windows: the first window's
 * SolutionStarted clears the steps, each StepFinished without a fault appends the window's latest
 * approximation, and StepUndone drops the last one; each change emits Changed. A page marks itself
 * stale on Changed and refreshes only while it is visible, through Theory(). Theory() builds the
 * TTheory lazily from the page input, replays the stored steps into it, and rewords it after a
 * change of language.
 */
#include "theoryview/TheoryViews.h"

#include "graph/GraphPanel.h"
#include "platform/Language.h"
#include "stepwindows/StepWindow.h"
#include "texts/NumberTexts.h"
#include "theoryview/StepChart.h"
#include "theoryview/TheoryInputs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Counts every TTheory built by any track, for Made(); it is never reset.
int theoriesMade = 0;

const char* const kConditions = QT_TRANSLATE_NOOP("TheoryView", "Условия");
const char* const kConvergence = QT_TRANSLATE_NOOP("TheoryView", "Сходимость");
const char* const kChartName = QT_TRANSLATE_NOOP("TheoryView", "График ошибок по шагам");

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QString Words(const char* text) {
    return QCoreApplication::translate("TheoryView", text);
}

QPlainTextEdit* ReadOnlyText(const QString& name) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setTabChangesFocus(true);
    return text;
}

// A page that follows the track and refreshes while it is on view.
class TTheoryPage : public QWidget {
  public:
    explicit TTheoryPage(TTheoryTrack* track) : track_(track) {
        // The changes of one handler (a solve to the end) make one refresh.
        refresh_.setSingleShot(true);
        // A zero interval fires once control is back in the event loop, and start() on a running
        // timer restarts it, so several Changed signals give one refresh.
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, [this] {
            // The page may have been hidden before the timer fired; stale_ is still true then, so
            // showEvent refreshes it later.
            if (isVisible())
                Refresh();
        });
        connect(track, &TTheoryTrack::Changed, this, [this] {
            // A hidden page is only marked stale, so it builds nothing until it is shown.
            stale_ = true;
            if (isVisible())
                refresh_.start();
        });
    }

  protected:
    virtual void Show(TTheory* theory) = 0;

    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (stale_)
            Refresh();
    }

    // A page on view follows a change of language at once, the others when next shown.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::LanguageChange)
            return;
        stale_ = true;
        if (isVisible())
            Refresh();
    }

  private:
    // Show is reached only through this method, and this method is called only from a visible page
    // or its showEvent. Show gets null when there are no steps yet or the page's fields do not
    // convert.
    void Refresh() {
        stale_ = false;
        Show(track_->Theory());
    }

    TTheoryTrack* track_;
    QTimer refresh_;
    // Starts true so that the first showEvent fills the page.
    bool stale_ = true;
};

// Example: step 3 gives "Шаг 3: x(3) = …", followed by the bound, residual and note lines, each
// left out when its text is empty.
QString StepLines(const TStepTheory& t) {
    QStringList lines{QCoreApplication::translate("TheoryView", "Шаг %1: x(%1) = %2")
                          .arg(t.N)
                          .arg(FromStd(ValueText(t.X)))};
    if (!t.BoundText.empty())
        lines << FromStd(t.BoundText);
    if (!t.ResidualText.empty())
        lines << FromStd(t.ResidualText);
    if (!t.Note.empty())
        lines << FromStd(t.Note);
    return lines.join('\n');
}

class TConditionsPage : public TTheoryPage {
  public:
    explicit TConditionsPage(TTheoryTrack* track) : TTheoryPage(track) {
        setObjectName(QStringLiteral("conditionsPage"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        text_ = ReadOnlyText(QStringLiteral("conditionsText"));
        layout->addWidget(text_);
        KeepWords(this, [this] {
            setAccessibleName(Words(kConditions));
            text_->setAccessibleName(QCoreApplication::translate("TheoryView", "Условия метода"));
        });
    }

    QString Text() const { return text_->toPlainText(); }

  protected:
    void Show(TTheory* theory) override {
        if (!theory) {
            text_->setPlainText(QCoreApplication::translate(
                "TheoryView", "Решения нет: условия появятся после «%РЕШИТЬ%»."));
            return;
        }
        QStringList lines;
        for (const std::string& line : theory->Conditions().Lines)
            lines << FromStd(line);
        // After the conditions, one blank line and then the latest step only.
        const std::vector<TStepTheory> steps = theory->Steps();
        if (!steps.empty())
            lines << QString() << StepLines(steps.back());
        text_->setPlainText(lines.join('\n'));
    }

  private:
    QPlainTextEdit* text_;
};

const QString kErrorLine = QStringLiteral("|x(n) − ξ|");
const char* const kBoundLine = QT_TRANSLATE_NOOP("TheoryView", "оценка");

class TConvergencePage : public TTheoryPage {
  public:
    explicit TConvergencePage(TTheoryTrack* track) : TTheoryPage(track) {
        setObjectName(QStringLiteral("convergencePage"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        text_ = ReadOnlyText(QStringLiteral("convergenceText"));
        layout->addWidget(text_, 1);
        KeepWords(this, [this] {
            setAccessibleName(Words(kConvergence));
            text_->setAccessibleName(
                QCoreApplication::translate("TheoryView", "Ошибки и порядок сходимости по шагам"));
            if (chart_)
                chart_->setAccessibleName(Words(kChartName));
        });
    }

  protected:
    void Show(TTheory* theory) override {
        // This is the first Show, which happens while the page is first visible.
        if (!chart_)
            MakeChart();
        if (!theory) {
            // Two empty lines over steps 0 to 1 keep both names in the legend when there is no
            // solution yet.
            chart_->Show({{kErrorLine, {}, {}}, {Words(kBoundLine), {}, {}}}, 0, 1);
            text_->setPlainText(QCoreApplication::translate("TheoryView", "Решения нет."));
            return;
        }
        const std::vector<TStepTheory> steps = theory->Steps();
        QStringList lines{FromStd(theory->RootMethod())};
        const TEstimate& root = theory->Root();
        // Shows the root estimate or, when there is none, the reason.
        lines << (root.Value ? QStringLiteral("ξ = ") + FromStd(GeneralNumberText(*root.Value))
                             : FromStd(root.Why));
        lines << QStringLiteral("p(n) = ln(e(n+1)/e(n)) / ln(e(n)/e(n−1)), e(n) = |x(n) − ξ|");
        TStepChart::TLine errors{kErrorLine, {}, {}}, bounds{Words(kBoundLine), {}, {}};
        for (const TStepTheory& t : steps) {
            QStringList parts{QString("n = %1: x = %2").arg(t.N).arg(FromStd(ValueText(t.X)))};
            if (t.Error)
                parts << "|x(n) − ξ| = " + FromStd(ValueText(*t.Error));
            if (t.Bound)
                parts << QCoreApplication::translate("TheoryView", "оценка %1")
                             .arg(FromStd(BoundNumberText(*t.Bound)));
            if (t.Order)
                parts << "p = " + FromStd(ValueText(*t.Order));
            lines << parts.join(QStringLiteral("; "));
            // A step without an error or a bound adds no point to that line. The chart itself
            // drops values its log axis cannot take, such as 0.
            for (const auto& [chartLine, value] :
                 {std::pair{&errors, t.Error}, std::pair{&bounds, t.Bound}})
                if (value)
                    chartLine->Points << QPointF(t.N, *value);
        }
        text_->setPlainText(lines.join('\n'));
        // The step axis runs from the first step's N to the last step's N. For example, steps 1 to
        // 5 give 1..5; with no steps the range is 0..1.
        const int first = steps.empty() ? 0 : steps.front().N;
        chart_->Show({errors, bounds}, first, steps.empty() ? 1 : steps.back().N);
    }

  private:
    // The chart is made when first on view: it costs the program's start nothing.
    void MakeChart() {
        chart_ = new TStepChart(QStringLiteral("convergenceChart"), Words(kChartName));
        // layout() is the QVBoxLayout made in the constructor. At index 0 the chart sits above the
        // text, and stretch 2 against 1 gives it two thirds of the spare height.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, chart_, 2);
    }

    TStepChart* chart_ = nullptr;
    QPlainTextEdit* text_;
};

// Ctrl+1, Ctrl+2, Ctrl+3: the panel on view with its page of that number.
void AddPageKeys(TStepForm* window, TGraphPanel* panel) {
    // Only the tabs present at this call get keys, so AttachTheoryViews calls this after both
    // pages are added.
    QTabWidget* tabs = panel->Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        auto* keys = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)), window);
        keys->setObjectName(QStringLiteral("sidePageKeys%1").arg(i + 1));
        QObject::connect(keys, &QShortcut::activated, panel, [panel, i] {
            // A closed side panel is opened first, so the key both shows the panel and picks the
            // page.
            if (!panel->Button()->isChecked())
                ShowGraphs(true);
            panel->Tabs()->setCurrentIndex(i);
        });
    }
    // Each tip reads the tab's title followed by its key in the platform's own notation, for
    // example "Сходимость (Ctrl+3)".
    const auto tips = [tabs] {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabToolTip(
                i, tabs->tabText(i) + " (" +
                       QKeySequence(Qt::CTRL | (Qt::Key_1 + i)).toString(QKeySequence::NativeText) +
                       ")");
    };
    // The graph's tab may take its words after this handler: the tips are
    // made again once every control has heard of the change.
    KeepWords(tabs, [tabs, tips] {
        tips();
        QTimer::singleShot(0, tabs, tips);
    });
}

} // namespace

// Only the first window's SolutionStarted resets the track, so the tangent's second window adds to
// the steps that MetodKas began.
TTheoryTrack::TTheoryTrack(TMethod method, QObject* parent) : QObject(parent), method_(method) {
    const QList<TStepForm*> windows = TheoryWindows(method);
    connect(windows.first(), &TStepForm::SolutionStarted, this, [this] {
        steps_.clear();
        theory_.reset();
        emit Changed();
    });
    for (TStepForm* window : windows) {
        connect(window, &TStepForm::StepFinished, this, [this, window](const QString& fault) {
            // A step that ended with a fault text is not recorded.
            if (!fault.isEmpty())
                return;
            // The digits are read from the tolerance text at each step.
            steps_.push_back(LastApproximation(window, TheoryDigits(method_)));
            // A theory is fed only if it has already been built; otherwise the steps wait and are
            // replayed when Theory() first builds one.
            if (theory_)
                theory_->Add(steps_.back());
            emit Changed();
        });
        connect(window, &TStepForm::StepUndone, this, [this] {
            // An undo with no recorded step is ignored, so no empty signal is sent.
            if (steps_.empty())
                return;
            steps_.pop_back();
            if (theory_)
                theory_->Undo();
            emit Changed();
        });
    }
}

TTheoryTrack::~TTheoryTrack() = default;

TTheory* TTheoryTrack::Theory() {
    // The theory is reworded only when the language differs from the one it was last worded in.
    if (theory_ && wordedIn_ != Language())
        theory_->Reword();
    wordedIn_ = Language();
    // A failed conversion leaves theory_ null, so every later call tries again.
    if (!theory_ && !steps_.empty()) {
        const std::optional<TTheoryInput> input = TheoryInput(method_);
        if (!input)
            return nullptr;
        theory_ = std::make_unique<TTheory>(*input);
        ++theoriesMade;
        for (const TApproximation& step : steps_)
            theory_->Add(step);
    }
    return theory_.get();
}

int TTheoryTrack::Made() {
    return theoriesMade;
}

void AttachTheoryViews() {
    for (const TMethod method : AllMethods) {
        const QList<TStepForm*> windows = TheoryWindows(method);
        // The track belongs to the method's last window and lives as long as that window; for the
        // tangent that is MetodKas2.
        auto* track = new TTheoryTrack(method, windows.last());
        for (TStepForm* window : windows) {
            // A window whose side panel is not a TGraphPanel gets no pages and no keys.
            auto* panel = qobject_cast<TGraphPanel*>(window->SidePanel());
            if (!panel)
                continue;
            QTabWidget* tabs = panel->Tabs();
            // Each window gets its own pair of pages, and all of them share the method's single
            // track.
            for (auto [page, title] :
                 {std::pair<QWidget*, const char*>{new TConditionsPage(track), kConditions},
                  {new TConvergencePage(track), kConvergence}}) {
                tabs->addTab(page, QString());
                KeepWords(page, [tabs, page, title] {
                    // The index is looked up each time because tabs added or removed later can
                    // move the page.
                    tabs->setTabText(tabs->indexOf(page), Words(title));
                });
            }
            AddPageKeys(window, panel);
        }
    }
}
