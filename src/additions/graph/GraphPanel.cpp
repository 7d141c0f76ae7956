/*
 * Builds the side panel of a method window and keeps its graph in step with the solution. The
 * window's SolutionStarted, StepFinished and StepUndone signals update the geometry and the list
 * of faults, then mark the graph stale and ask for a repaint. The paint event starts a single-shot
 * timer with zero interval. Draw then shows the picture, but only while the panel is visible and
 * the graph page is current. One switch object for the whole process carries the show or hide
 * choice, stored in QSettings, to the button and visibility of every panel.
 */
#include "graph/GraphPanel.h"

#include "graph/GraphView.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "stepwindows/StepWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The settings key for the shown state; while it is absent, the graphs count as shown.
const QString ShownKey = QStringLiteral("graph/shown");

// Tells every panel when the graphs are shown or hidden.
class TGraphSwitch : public QObject {
    Q_OBJECT
  public:
    // A single static instance, made on first use, so that every panel connects to the same
    // Switched signal.
    static TGraphSwitch& Instance() {
        static TGraphSwitch instance;
        return instance;
    }
  signals:
    void Switched(bool shown);
};

} // namespace

bool GraphsShown() {
    return QSettings().value(ShownKey, true).toBool();
}

void ShowGraphs(bool shown) {
    QSettings().setValue(ShownKey, shown);
    // Every panel receives this and sets its button and visibility, including the panel whose
    // button was toggled.
    emit TGraphSwitch::Instance().Switched(shown);
}

TGraphPanel::TGraphPanel(TStepForm* window, std::unique_ptr<TGeometry> geometry)
    : QWidget(window), geometry_(std::move(geometry)) {
    setObjectName(QStringLiteral("graphPanel"));
    // Single shot with zero interval: several calls to start() before the event loop runs lead to
    // one Draw.
    draw_.setSingleShot(true);
    draw_.setInterval(0);
    connect(&draw_, &QTimer::timeout, this, &TGraphPanel::Draw);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 6, 6);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("sidePanelTabs"));
    tabs_->setDocumentMode(true);
    tabs_->setTabBarAutoHide(true);
    graphPage_ = new QWidget;
    graphPage_->setObjectName(QStringLiteral("graphPage"));
    auto* graphLayout = new QVBoxLayout(graphPage_);
    graphLayout->setContentsMargins(0, 0, 0, 0);
    // The tab text is set in the words handler below, so it follows the language.
    tabs_->addTab(graphPage_, QString());
    layout->addWidget(tabs_);
    // The graph left behind while another page was on view is drawn on return.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (stale_)
            draw_.start();
    });

    button_ = new QPushButton;
    button_->setObjectName(QStringLiteral("graphButton"));
    button_->setCheckable(true);
    button_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The window's own buttons keep the focus and the Enter key.
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::TabFocus);

    const bool shown = GraphsShown();
    button_->setChecked(shown);
    // The toggle only stores and broadcasts the choice; this panel reacts through the switch, like
    // every other panel.
    connect(button_, &QPushButton::toggled, this, &ShowGraphs);
    connect(&TGraphSwitch::Instance(), &TGraphSwitch::Switched, this, [this](bool on) {
        // The blocker stops setChecked from emitting toggled and entering ShowGraphs a second
        // time.
        const QSignalBlocker quiet(button_);
        button_->setChecked(on);
        setVisible(on);
        UpdateTip();
    });

    connect(window, &TStepForm::SolutionStarted, this, &TGraphPanel::SolutionStarted);
    connect(window, &TStepForm::StepFinished, this, &TGraphPanel::StepFinished);
    connect(window, &TStepForm::StepUndone, this, &TGraphPanel::StepUndone);
    window->SetSidePanel(this);
    window->AddToStrip(button_);
    // The panel takes the remembered choice once it is placed in the window.
    setVisible(shown);
    KeepWords(this, [this] {
        const QString graph = QCoreApplication::translate("Graph", "График");
        setAccessibleName(graph);
        tabs_->setAccessibleName(QCoreApplication::translate("Graph", "Вкладки панели"));
        graphPage_->setAccessibleName(graph);
        tabs_->setTabText(tabs_->indexOf(graphPage_), graph);
        SetButtonText(button_, graph);
        button_->setAccessibleName(graph);
        UpdateTip();
        // The graph on view keeps its place and takes the new words.
        if (view_ && !stale_)
            view_->Retell(Picture());
    });
}

TGraphPanel::~TGraphPanel() = default;

TGraphView* TGraphPanel::View() {
    // The view is created on the first call and hidden until Draw shows it. Its fit action is
    // added to the panel so that its shortcut works from here.
    if (!view_) {
        view_ = new TGraphView(graphPage_);
        view_->hide();
        graphPage_->layout()->addWidget(view_);
        addAction(view_->FitAction());
    }
    return view_;
}

QSize TGraphPanel::sizeHint() const {
    return QSize(380, 300);
}

QSize TGraphPanel::minimumSizeHint() const {
    return QSize(240, 180);
}

// The window keeps the graph's room for its own texts (long formulas on a
// small screen): the pressed button says why no graph is shown.
void TGraphPanel::UpdateTip() {
    const QString tip = QCoreApplication::translate("Graph", "Показать или скрыть график (Ctrl+G)");
    // The warning appears only while the button is checked and the panel is narrower than its
    // minimum hint of 240 pixels.
    if (button_->isChecked() && width() < minimumSizeHint().width())
        SetPlainToolTip(button_,
                        QCoreApplication::translate("Graph", "Графику нет места: окну нужна вся "
                                                             "ширина экрана.\n") +
                            tip);
    else
        SetPlainToolTip(button_, tip);
}

void TGraphPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width decides the tip, so each resize renews it.
    UpdateTip();
}

void TGraphPanel::SolutionStarted() {
    // faults_ holds one entry per finished step, so it starts empty with each solution.
    faults_.clear();
    geometry_->Start();
    // The last solution's graph goes at once, not when the new one is drawn.
    if (view_)
        view_->hide();
    Changed();
}

void TGraphPanel::StepFinished(const QString& fault) {
    // A failed step still gets an entry in faults_, so an undo removes the right one; the geometry
    // records nothing for it.
    faults_ << fault;
    if (fault.isEmpty())
        geometry_->StepDone();
    Changed();
}

void TGraphPanel::StepUndone() {
    // This guard covers an undo that comes with no finished step recorded.
    if (!faults_.isEmpty())
        faults_.removeLast();
    geometry_->StepUndone();
    Changed();
}

void TGraphPanel::Changed() {
    stale_ = true;
    // update() only schedules a paint; the drawing waits for paintEvent so that it follows the
    // window's own painting.
    update();
}

// The window has painted what changed; the graph follows.
void TGraphPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Only a stale graph restarts the timer, so a plain repaint leaves the drawn chart alone.
    if (stale_)
        draw_.start();
}

TGraphPicture TGraphPanel::Picture() const {
    // The note shows only the fault of the latest step.
    return StepPicture(*geometry_, faults_.isEmpty() ? QString() : faults_.last());
}

void TGraphPanel::Draw() {
    // While the panel is hidden or behind another tab, the graph stays stale. The tab switch or
    // the next paint draws it later.
    if (!isVisible() || tabs_->currentWidget() != graphPage_)
        return;
    // stale_ is cleared first, so UpToDate turns true and the words handler may retell this
    // picture.
    stale_ = false;
    View()->Show(Picture());
    view_->show();
}

#include "GraphPanel.moc"
