#include "stepwindows/StepWindow.h"

#include "stepwindows/RowLayout.h"

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "sharedvalues/SharedValues.h"
#include "stepwindows/TangentWindow.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

const QString ToleranceSign = QString::fromUtf8(ToleranceText);

QString StepText(int n) {
    return QString::fromStdString(StepLabel(n));
}

TLabel* StyledLabel(QWidget* parent, int left, int top, const QString& text, int pixelSize,
                    bool bold, QColor color) {
    auto* label = new TLabel(parent, left, top, text);
    SetFontStyle(label, pixelSize, bold, color);
    return label;
}

TLabel* StepNumberLabel(QWidget* parent, int left, int top, const QString& text) {
    return StyledLabel(parent, left, top, text, 11);
}

TLabel* EndMarkLabel(QWidget* parent, int left, int top) {
    return StyledLabel(parent, left, top, TR_NOOP("Forms", "КОНЕЦ РЕШЕНИЯ !"), 32, true, QColor(0, 128, 0));
}

TLabel* RootLabel(QWidget* parent, int left, int top) {
    return StyledLabel(parent, left, top, "x = ", 19, false, QColor(255, 0, 0));
}

TButton* NextButton(QWidget* parent, int left, int top, int width) {
    auto* button = new TButton(parent, left, top, width, 33, TR_NOOP("Forms", "Далее >>>"));
    SetFontStyle(button, 24, true);
    return button;
}

void SetShown(std::initializer_list<QWidget*> controls, bool shown) {
    for (QWidget* control : controls)
        control->setVisible(shown);
}

namespace {

QString StepStripWords(const char* text) {
    return QCoreApplication::translate("Steps", text);
}

// A button of the strip that leaves Enter and the focus to the window's own
// buttons; `text` and `tip` are translated in the language on view.
QPushButton* StripButton(const char* text, const QString& name, const QKeySequence& keys,
                         const char* tip) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setShortcut(keys);
    KeepWords(button, [button, text, keys, tip] {
        SetButtonText(button, StepStripWords(text));
        button->setAccessibleName(StepStripWords(text));
        SetPlainToolTip(button,
                        StepStripWords(tip) + " (" + keys.toString(QKeySequence::NativeText) + ")");
    });
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TStepForm::TStepForm() : layout_(std::make_unique<TRowLayout>(this)) {
    connect(this, &TStepForm::SolutionStarted, this, [this] {
        // A new solution starts in a window of the given size, with nothing to
        // go back to; the last solution's note goes first, so that it no longer
        // widens the strip.
        if (stopNote_)
            stopNote_->hide();
        layout_->Shrink();
        back_.clear();
        opening_ = true;
    });
}

TStepForm::~TStepForm() = default;

void TStepForm::LayOut() {
    const std::vector<TRow> rows = Rows();
    for (const TRow& row : rows)
        for (const TRowPiece& piece : row)
            for (TLabel* label : {piece.Text, piece.Under})
                if (label)
                    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->Apply(rows);
}

bool TStepForm::HasSelectedText() const {
    const QList<TLabel*> labels = findChildren<TLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [](const TLabel* label) { return label->hasSelectedText(); });
}

void TStepForm::NameControls(std::initializer_list<std::pair<const char*, QWidget*>> controls) {
    for (const auto& [name, control] : controls)
        controls_[name] = control;
}

QWidget* TStepForm::Control(const char* name) const {
    return controls_.at(name);
}

void TStepForm::Write(const char* control, const std::string& text) {
    qobject_cast<TLabel*>(Control(control))->setText(QString::fromStdString(text));
}

void TStepForm::Show(std::initializer_list<const char*> controls, bool shown) {
    for (const char* name : controls)
        Control(name)->setVisible(shown);
}

void TStepForm::Enable(const char* control, bool enabled) {
    Control(control)->setEnabled(enabled);
}

void TStepForm::AddStepButtons(QPushButton* next, std::function<void()> press) {
    next_ = next;
    press_ = std::move(press);
    solveToEnd_ = StripButton(QT_TRANSLATE_NOOP("Steps", "Решить до конца"),
                              QStringLiteral("solveToEnd"), QKeySequence(Qt::CTRL | Qt::Key_End),
                              QT_TRANSLATE_NOOP("Steps", "Выполнить все оставшиеся шаги"));
    stepBack_ =
        StripButton(QT_TRANSLATE_NOOP("Steps", "< Назад"), QStringLiteral("stepBack"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z),
                    QT_TRANSLATE_NOOP("Steps", "Вернуть окно к тому, что было до последнего шага"));
    stopNote_ = new QLabel;
    stopNote_->setObjectName(QStringLiteral("stopNote"));
    KeepWords(stopNote_, [this] {
        stopNote_->setText(
            StepStripWords(QT_TRANSLATE_NOOP("Steps",
                                         "Остановлено после %1 шагов: конец решения не достигнут."))
                .arg(MaxStepsAtOnce));
        stopNote_->setAccessibleName(StepStripWords(QT_TRANSLATE_NOOP("Steps", "Решение остановлено")));
    });
    stopNote_->setTextFormat(Qt::PlainText);
    // Wrapped, so that beside the row's buttons it never widens the window past a small screen.
    stopNote_->setWordWrap(true);
    stopNote_->hide();
    Bind(solveToEnd_, &QPushButton::clicked, this, &TStepForm::SolveToEnd);
    Bind(stepBack_, &QPushButton::clicked, this, &TStepForm::StepBack);
    // A row of their own below the others, so that the strip stays as narrow
    // as the window's given width.
    AddToStrip(solveToEnd_, 1);
    AddToStrip(stepBack_, 1);
    AddToStrip(stopNote_, 1);
    UpdateStepButtons();
}

void TStepForm::SolveToEnd() {
    // A refusal of the function text does not end a step; it ends the run
    // all the same, so that its dialog shows once, as after "Далее >>>".
    bool dialogShown = false;
    const DialogObservation dialogs([&dialogShown](const DialogRequest&) { dialogShown = true; });
    for (int i = 0; i < MaxStepsAtOnce; ++i) {
        if (!next_->isEnabled() || dialogShown)
            return;
        press_();
    }
    if (next_->isEnabled() && !dialogShown)
        stopNote_->show();
}

void TStepForm::StepBack() {
    if (back_.empty())
        return;
    Restore(back_.back());
    back_.pop_back();
    stopNote_->hide();
    LayOut();
    UpdateStepButtons();
    emit StepUndone();
}

TStepForm::TSavedState TStepForm::SavedState() const {
    TSavedState state{{}, {}, {}, ClientArea(), Shared, Cells, Position};
    for (TLabel* label : findChildren<TLabel*>())
        state.Labels.push_back({label, label->Source(), label->WriteNumber(), label->isHidden()});
    for (TButton* button : findChildren<TButton*>())
        state.Buttons.emplace_back(button, button->isEnabled());
    for (TGroupBox* box : findChildren<TGroupBox*>())
        state.Boxes.emplace_back(box, box->size());
    return state;
}

void TStepForm::Restore(const TSavedState& state) {
    for (const TSavedState::TLabelState& label : state.Labels) {
        label.Label->Restore(label.Text, label.WriteNumber);
        label.Label->setHidden(label.Hidden);
    }
    for (const auto& [button, enabled] : state.Buttons)
        button->setEnabled(enabled);
    // The layout grows the window and its boxes from the sizes they had.
    for (const auto& [box, size] : state.Boxes)
        box->resize(size);
    SetClientArea(state.Client);
    Shared = state.Values;
    Cells = state.Cells;
    Position = state.Position;
}

void TStepForm::UpdateStepButtons() {
    if (!next_)
        return;
    solveToEnd_->setEnabled(next_->isEnabled());
    stepBack_->setEnabled(!back_.empty());
    // A focused button that a step disables hands the focus on to the next
    // one, which may be "< Назад": Enter pressed on past the end would then
    // take steps back. The window keeps the focus instead, and Enter does nothing.
    if (nextFocused_ && !next_->isEnabled())
        setFocus();
    nextFocused_ = false;
}

void TStepForm::RunStep(const std::function<void()>& step) {
    if (next_ && !opening_) {
        back_.push_back(SavedState());
        if (back_.size() > static_cast<std::size_t>(MaxStepsBack))
            back_.pop_front();
    }
    opening_ = false;
    nextFocused_ = next_ && next_->hasFocus();
    if (stopNote_)
        stopNote_->hide();
    emit StepStarted();
    try {
        step();
    } catch (const std::exception& fault) {
        LayOut();
        UpdateStepButtons();
        const std::string_view message = ErrorMessage(fault);
        emit StepFinished(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        throw;
    }
    LayOut();
    UpdateStepButtons();
    emit StepFinished(QString());
}
