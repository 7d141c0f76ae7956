/*
 * Builds the shared pieces of the step windows and TStepForm, their base. Each step runs through
 * RunStep, which signals its start and end and lays the rows from the subclass's Rows out after
 * it, even when the step throws. Steps written in solve/ reach controls by name: NameControls
 * fills the map that Write, Show and Enable look names up in.
 */
#include "methods/StepWindow.h"

#include "methods/RowLayout.h"

#include "platform/Faults.h"
#include "texts/NumberTexts.h"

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
    return StyledLabel(parent, left, top, "КОНЕЦ РЕШЕНИЯ !", 32, true, QColor(0, 128, 0));
}

TLabel* RootLabel(QWidget* parent, int left, int top) {
    return StyledLabel(parent, left, top, "x = ", 19, false, QColor(255, 0, 0));
}

TButton* NextButton(QWidget* parent, int left, int top, int width) {
    auto* button = new TButton(parent, left, top, width, 33, "Далее >>>");
    SetFontStyle(button, 24, true);
    return button;
}

void SetShown(std::initializer_list<QWidget*> controls, bool shown) {
    for (QWidget* control : controls)
        control->setVisible(shown);
}

TStepForm::TStepForm() : layout_(std::make_unique<TRowLayout>(this)) {
    // A new solution starts in a window of the given size.
    connect(this, &TStepForm::SolutionStarted, this, [this] { layout_->Shrink(); });
}

TStepForm::~TStepForm() = default;

void TStepForm::LayOut() {
    // Rows is asked for anew on each layout, so every label placed in a row, as text or under its
    // bar, becomes selectable; labels that are in no row are left as they are.
    const std::vector<TRow> rows = Rows();
    for (const TRow& row : rows)
        for (const TRowPiece& piece : row)
            for (TLabel* label : {piece.Text, piece.Under})
                if (label)
                    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->Apply(rows);
}

bool TStepForm::HasSelectedText() const {
    // findChildren searches all descendants, so labels inside group boxes count too.
    const QList<TLabel*> labels = findChildren<TLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [](const TLabel* label) { return label->hasSelectedText(); });
}

void TStepForm::NameControls(std::initializer_list<std::pair<const char*, QWidget*>> controls) {
    // A name given twice keeps the later control.
    for (const auto& [name, control] : controls)
        controls_[name] = control;
}

QWidget* TStepForm::Control(const char* name) const {
    // map::at throws std::out_of_range for a name never passed to NameControls.
    return controls_.at(name);
}

void TStepForm::Write(const char* control, const std::string& text) {
    // The named control must be a label.
    qobject_cast<TLabel*>(Control(control))->setText(QString::fromStdString(text));
}

void TStepForm::Show(std::initializer_list<const char*> controls, bool shown) {
    for (const char* name : controls)
        Control(name)->setVisible(shown);
}

void TStepForm::Enable(const char* control, bool enabled) {
    Control(control)->setEnabled(enabled);
}

void TStepForm::RunStep(const std::function<void()>& step) {
    emit StepStarted();
    try {
        step();
    } catch (const std::exception& fault) {
        LayOut();
        const std::string_view message = ErrorMessage(fault);
        emit StepFinished(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        throw;
    }
    LayOut();
    emit StepFinished(QString());
}
