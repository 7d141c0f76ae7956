/*
 * Connects each theory method's step windows to one TTheoryTrack and shows its theory on two pages
 * added to those windows' graph side panels. The track stores one approximation per finished step,
 * clears them when a solution starts, drops the last one on undo, and builds its TTheory lazily
 * from the stored steps when a page first asks for it. Each change emits Changed; a page marks
 * itself stale and redraws through a zero-delay timer while visible, or otherwise at its next
 * showing. Ctrl+number shortcuts open the panel on a chosen tab.
 */
#include "theoryview/TheoryViews.h"

#include "graph/GraphPanel.h"
#include "methods/StepWindow.h"
#include "texts/NumberTexts.h"
#include "theoryview/StepChart.h"
#include "theoryview/TheoryInputs.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Counts TTheory objects built by every track together; Made reports it, so a caller can see
// whether a theory was built or reused.
int theoriesMade = 0;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QPlainTextEdit* ReadOnlyText(const QString& name, const QString& accessible) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(name);
    text->setAccessibleName(accessible);
    text->setReadOnly(true);
    // Tab moves focus out of the text instead of reaching the editor, so keyboard users can leave
    // the page.
    text->setTabChangesFocus(true);
    return text;
}

// A page that follows the track and refreshes while it is on view.
class TTheoryPage : public QWidget {
  public:
    explicit TTheoryPage(TTheoryTrack* track) : track_(track) {
        // The changes of one handler (a solve to the end) make one refresh.
        refresh_.setSingleShot(true);
        // With zero delay the timeout fires once control returns to the event loop, and start() on
        // a running timer restarts it, so several Changed signals collapse into one timeout.
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, [this] {
            // The page may have been hidden between start and timeout; it stays stale and
            // showEvent catches up later.
            if (isVisible())
                Refresh();
        });
        // A hidden page only records that it is stale, so steps taken while another tab is on view
        // cost it no work.
        connect(track, &TTheoryTrack::Changed, this, [this] {
            stale_ = true;
            if (isVisible())
                refresh_.start();
        });
    }

  protected:
    // Receives null when the track has no steps or no theory input can be made, and each page then
    // shows its empty state.
    virtual void Show(TTheory* theory) = 0;

    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (stale_)
            Refresh();
    }

  private:
    void Refresh() {
        // Cleared before Show, so a Changed raised during Show marks the page stale again.
        stale_ = false;
        Show(track_->Theory());
    }

    TTheoryTrack* track_;
    QTimer refresh_;
    // Starts stale so that the first showing draws the page even before any Changed.
    bool stale_ = true;
};

QString StepLines(const TStepTheory& t) {
    // The same %1 fills both places, so step 3 reads "Шаг 3: x(3) = …"; bound, residual and note
    // lines follow only when their text is non-empty.
    QStringList lines{QString("Шаг %1: x(%1) = %2").arg(t.N).arg(FromStd(ValueText(t.X)))};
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
        setAccessibleName(QStringLiteral("Условия"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        text_ = ReadOnlyText(QStringLiteral("conditionsText"), QStringLiteral("Условия метода"));
        layout->addWidget(text_);
    }

    QString Text() const { return text_->toPlainText(); }

  protected:
    void Show(TTheory* theory) override {
        if (!theory) {
            // No theory also means no steps were taken or no theory input exists yet, so the page
            // points the user to the solve action.
            text_->setPlainText(QStringLiteral("Решения нет: условия появятся после «%РЕШИТЬ%»."));
            return;
        }
        QStringList lines;
        for (const std::string& line : theory->Conditions().Lines)
            lines << FromStd(line);
        const std::vector<TStepTheory> steps = theory->Steps();
        // A blank line separates the method's conditions from the latest step, which is the last
        // entry of Steps().
        if (!steps.empty())
            lines << QString() << StepLines(steps.back());
        text_->setPlainText(lines.join('\n'));
    }

  private:
    QPlainTextEdit* text_;
};

const QString kErrorLine = QStringLiteral("|x(n) − ξ|");
const QString kBoundLine = QStringLiteral("оценка");

class TConvergencePage : public TTheoryPage {
  public:
    explicit TConvergencePage(TTheoryTrack* track) : TTheoryPage(track) {
        setObjectName(QStringLiteral("convergencePage"));
        setAccessibleName(QStringLiteral("Сходимость"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        text_ = ReadOnlyText(QStringLiteral("convergenceText"),
                          QStringLiteral("Ошибки и порядок сходимости по шагам"));
        layout->addWidget(text_, 1);
    }

  protected:
    void Show(TTheory* theory) override {
        // The chart is built on the first Show, which runs only once the page is on view.
        if (!chart_)
            MakeChart();
        if (!theory) {
            // Both chart lines are kept but empty, so the chart clears instead of showing the
            // previous solution's points.
            chart_->Show({{kErrorLine, {}, {}}, {kBoundLine, {}, {}}}, 0, 1);
            text_->setPlainText(QStringLiteral("Решения нет."));
            return;
        }
        const std::vector<TStepTheory> steps = theory->Steps();
        QStringList lines{FromStd(theory->RootMethod())};
        const TEstimate& root = theory->Root();
        // Without a known root value the page shows the reason it is missing, and steps then carry
        // no error.
        lines << (root.Value ? QStringLiteral("ξ = ") + FromStd(GeneralNumberText(*root.Value))
                             : FromStd(root.Why));
        lines << QStringLiteral("p(n) = ln(e(n+1)/e(n)) / ln(e(n)/e(n−1)), e(n) = |x(n) − ξ|");
        TStepChart::TLine errors{kErrorLine, {}, {}}, bounds{kBoundLine, {}, {}};
        for (const TStepTheory& t : steps) {
            QString line = QString("n = %1: x = %2").arg(t.N).arg(FromStd(ValueText(t.X)));
            if (t.Error)
                line += "; |x(n) − ξ| = " + FromStd(ValueText(*t.Error));
            if (t.Bound)
                line += "; оценка " + FromStd(BoundNumberText(*t.Bound));
            if (t.Order)
                line += "; p = " + FromStd(ValueText(*t.Order));
            lines << line;
            // Each step adds a point to a chart line only when that step has the value, so a line
            // can have gaps where e.g. the bound is unknown.
            for (const auto& [chartLine, value] :
                 {std::pair{&errors, t.Error}, std::pair{&bounds, t.Bound}})
                if (value)
                    chartLine->Points << QPointF(t.N, *value);
        }
        text_->setPlainText(lines.join('\n'));
        // The x axis runs from the first to the last step number; with no steps it falls back to 0
        // to 1.
        const int first = steps.empty() ? 0 : steps.front().N;
        chart_->Show({errors, bounds}, first, steps.empty() ? 1 : steps.back().N);
    }

  private:
    // The chart is made when first on view: it costs the program's start nothing.
    void MakeChart() {
        chart_ = new TStepChart(QStringLiteral("convergenceChart"),
                                QStringLiteral("График ошибок по шагам"));
        // Inserted above the text with stretch 2 against the text's 1, the chart takes about two
        // thirds of the page height.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, chart_, 2);
    }

    TStepChart* chart_ = nullptr;
    QPlainTextEdit* text_;
};

// Ctrl+1, Ctrl+2, Ctrl+3: the panel on view with its page of that number.
void AddPageKeys(TStepForm* window, TGraphPanel* panel) {
    for (int i = 0; i < panel->Tabs()->count(); ++i) {
        // Tab i gets Ctrl plus digit i + 1, so the second tab answers Ctrl+2; the tooltip appends
        // the key in the platform's notation.
        auto* keys = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)), window);
        keys->setObjectName(QStringLiteral("sidePageKeys%1").arg(i + 1));
        QObject::connect(keys, &QShortcut::activated, panel, [panel, i] {
            // If the side panel is closed, it is opened first so the chosen tab is actually seen.
            if (!panel->Button()->isChecked())
                ShowGraphs(true);
            panel->Tabs()->setCurrentIndex(i);
        });
        panel->Tabs()->setTabToolTip(
            i, panel->Tabs()->tabText(i) + " (" +
                   keys->key().toString(QKeySequence::NativeText) + ")");
    }
}

} // namespace

// The track listens to every window of its method; only the first window's SolutionStarted resets
// it.
TTheoryTrack::TTheoryTrack(TTheoryMethod method, QObject* parent)
    : QObject(parent), method_(method) {
    const QList<TStepForm*> windows = TheoryWindows(method);
    connect(windows.first(), &TStepForm::SolutionStarted, this, [this] {
        steps_.clear();
        theory_.reset();
        emit Changed();
    });
    for (TStepForm* window : windows) {
        // A step that ended with a fault adds nothing. A step is appended to an existing theory at
        // once; otherwise it waits in steps_ until Theory() replays it.
        connect(window, &TStepForm::StepFinished, this, [this, window](const QString& fault) {
            if (!fault.isEmpty())
                return;
            steps_.push_back(LastApproximation(window, TheoryDigits(method_)));
            if (theory_)
                theory_->Add(steps_.back());
            emit Changed();
        });
        connect(window, &TStepForm::StepUndone, this, [this] {
            // An undo with no stored steps is ignored, keeping steps_ and the theory in step with
            // each other.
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
    // Without a theory, one is built only when steps exist, and every stored step is replayed into
    // it in order.
    if (!theory_ && !steps_.empty()) {
        const std::optional<TTheoryInput> input = TheoryInput(method_);
        // If the input cannot be made, theory_ stays empty, so a later call tries again.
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
    for (const TTheoryMethod method :
         {TTheoryMethod::Chord, TTheoryMethod::Tangent, TTheoryMethod::Bisection,
          TTheoryMethod::Iteration, TTheoryMethod::Secant, TTheoryMethod::Combined}) {
        const QList<TStepForm*> windows = TheoryWindows(method);
        // The track is parented to the method's last window and is deleted with it.
        auto* track = new TTheoryTrack(method, windows.last());
        for (TStepForm* window : windows) {
            auto* panel = qobject_cast<TGraphPanel*>(window->SidePanel());
            // Windows whose side panel is not a TGraphPanel get no theory pages.
            if (!panel)
                continue;
            panel->Tabs()->addTab(new TConditionsPage(track), QStringLiteral("Условия"));
            panel->Tabs()->addTab(new TConvergencePage(track), QStringLiteral("Сходимость"));
            // Called after both pages are added, so their tabs get keys too.
            AddPageKeys(window, panel);
        }
    }
}
