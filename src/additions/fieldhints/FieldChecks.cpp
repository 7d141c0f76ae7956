/*
 * Checks the expression fields of every page as the user types. Each edit restarts one single-shot
 * 400 ms timer. When it fires, CheckFields runs CheckText on each f, f' and f'' field, then checks
 * the derivatives against f on [a; b] for pages that have them. Every field then gets a frame,
 * orange for a warning or red for a refusal, and a tooltip listing the messages. A language change
 * on Form1 runs the checks again so the messages follow it. Disabling stops the timer and clears
 * every mark. AttachTextChecks creates the checker, and the free functions reach it through
 * Checks.
 */
#include "fieldhints/FieldChecks.h"

#include "faults/Faults.h"
#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "textcheck/DerivativeCheck.h"
#include "textcheck/TextCheck.h"
#include "texts/NumberTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>
#include <vector>

namespace {

// The pause after the last change before the fields are checked: long enough
// not to flash marks at every key, short enough to answer before the next look.
constexpr int PauseMs = 400;

// Order matters: TFinding::Add keeps the larger value, so Refusal outranks Warning, which outranks
// None.
enum class TFrameMark { None, Warning, Refusal };

// A frame drawn over a field's own border. The field keeps its text, place,
// size and look; the frame lets the mouse through.
class TCheckFrame : public QWidget {
  public:
    // A child of the field, so it moves with the field and draws over it; mouse events pass
    // through to the field.
    explicit TCheckFrame(QLineEdit* field) : QWidget(field) {
        setObjectName(QStringLiteral("checkFrame"));
        KeepWords(this, [this] {
            setAccessibleName(
                QCoreApplication::translate("FieldChecks", "Отметка проверки выражения"));
        });
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void Show(TFrameMark mark) {
        mark_ = mark;
        // Exposes the mark as the dynamic property "mark", empty for None.
        setProperty("mark", mark == TFrameMark::Refusal   ? QStringLiteral("refusal")
                            : mark == TFrameMark::Warning ? QStringLiteral("warning")
                                                     : QString());
        // Resized on every Show, since the field may have changed size since the last check.
        setGeometry(parentWidget()->rect());
        setVisible(mark != TFrameMark::None);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Only Refusal and Warning are ever visible, so any other mark is drawn orange.
        const QColor colour = mark_ == TFrameMark::Refusal ? QColor(220, 0, 0) : QColor(230, 140, 0);
        painter.setPen(QPen(colour, 2));
        // The 2 px pen is centred 1 px inside the edges, so the whole line falls within the
        // widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

  private:
    TFrameMark mark_ = TFrameMark::None;
};

// What a check found for one field.
struct TFinding {
    TFrameMark Mark = TFrameMark::None;
    QStringList Messages;

    void Add(TFrameMark mark, const std::string& message) {
        // The strongest mark is kept, and messages build up in the order they were added.
        Mark = std::max(Mark, mark);
        Messages << QString::fromStdString(message);
    }
};

class TFieldChecks : public QObject {
  public:
    TFieldChecks();
    void SetEnabled(bool enabled);
    // Returns the old interval so a caller can restore it; the change applies from the next start.
    int SetPause(int milliseconds) {
        const int previous = pause_.interval();
        pause_.setInterval(milliseconds);
        return previous;
    }

  protected:
    // The reasons are said in the language on view: a change of language says them again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Checks at once, without the pause, and only while enabled.
        if (event->type() == QEvent::LanguageChange && enabled_)
            CheckFields();
        return QObject::eventFilter(watched, event);
    }

  private:
    struct TField {
        QLineEdit* Edit;
        bool NeedsX; // the right-hand side of x = g(x)
        TCheckFrame* Frame;
    };

    // A page with f, f', f'' and the ends the derivatives are checked on.
    struct TDerivativePage {
        QLineEdit *F, *First, *Second, *A, *B;
    };

    void CheckFields();
    void CheckDerivatives(const TDerivativePage& page,
                          std::map<const QLineEdit*, TFinding>& findings) const;
    static std::optional<double> Number(const QLineEdit* field);
    static std::string Text(const QLineEdit* field) { return field->text().toStdString(); }
    void Show(const TField& field, const TFinding& finding) const;

    std::vector<TField> fields_;
    std::vector<TDerivativePage> derivativePages_;
    QTimer pause_;
    bool enabled_ = true;
};

TFieldChecks* Checks = nullptr;

// Parented to Form1, so it is deleted with the main window.
TFieldChecks::TFieldChecks() : QObject(Form1) {
    QList<QLineEdit*> watched;
    for (const TMethod method : AllMethods) {
        const TForm1::TPageFields& page = Form1->Fields(method);
        // Every page's f is checked; a page with DF is taken to have D2F, a and b as well.
        fields_.push_back({page.F, method == TMethod::Iteration, new TCheckFrame(page.F)});
        if (!page.DF)
            continue;
        for (TEdit* derivative : {page.DF, page.D2F})
            fields_.push_back({derivative, false, new TCheckFrame(derivative)});
        derivativePages_.push_back({page.F, page.DF, page.D2F, page.A, page.B});
        // The derivative checks also depend on their pages' a and b.
        watched << page.A << page.B;
    }
    // Watches Form1 to catch its LanguageChange events.
    Form1->installEventFilter(this);
    // Single-shot and restarted on every edit, so checks run 400 ms after the last change.
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, &TFieldChecks::CheckFields);
    for (const TField& field : fields_)
        watched << field.Edit;
    for (QLineEdit* edit : watched)
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (enabled_)
                pause_.start();
        });
    // First check, one pause after start-up.
    pause_.start();
}

void TFieldChecks::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        pause_.start();
        return;
    }
    pause_.stop();
    // An empty finding hides the frame and clears the tooltip.
    for (const TField& field : fields_)
        Show(field, {});
}

void TFieldChecks::CheckFields() {
    // Indexing creates an empty finding for a field with no problem, so the final loop clears its
    // old mark.
    std::map<const QLineEdit*, TFinding> findings;
    for (const TField& field : fields_) {
        const TTextVerdict verdict = CheckText(Text(field.Edit), field.NeedsX);
        // A sound text adds nothing; a refused one marks red, anything else orange.
        if (!verdict.Sound())
            findings[field.Edit].Add(verdict.Refused() ? TFrameMark::Refusal : TFrameMark::Warning,
                                     verdict.Message);
    }
    // Runs after the text checks, because CheckDerivatives skips pages where any of the three
    // texts was refused.
    for (const TDerivativePage& page : derivativePages_)
        CheckDerivatives(page, findings);
    for (const TField& field : fields_)
        Show(field, findings[field.Edit]);
}

// Texts the evaluator refuses are not compared.
void TFieldChecks::CheckDerivatives(const TDerivativePage& page,
                                    std::map<const QLineEdit*, TFinding>& findings) const {
    TFinding& first = findings[page.First];
    TFinding& second = findings[page.Second];
    if (findings[page.F].Mark == TFrameMark::Refusal || first.Mark == TFrameMark::Refusal ||
        second.Mark == TFrameMark::Refusal)
        return;
    const std::optional<double> a = Number(page.A);
    const std::optional<double> b = Number(page.B);
    // If a or b is not a number, the derivatives are not compared and get no mark.
    if (!a || !b)
        return;
    const std::string f = Text(page.F);
    // The orders 1 and 2 check f' and f'' respectively; a mismatch is only ever a warning.
    if (const auto mismatch = CheckDerivative(f, Text(page.First), 1, *a, *b))
        first.Add(TFrameMark::Warning, mismatch->Message);
    if (const auto mismatch = CheckDerivative(f, Text(page.Second), 2, *a, *b))
        second.Add(TFrameMark::Warning, mismatch->Message);
}

std::optional<double> TFieldChecks::Number(const QLineEdit* field) {
    try {
        // An EFault from ConvertNumber means the field holds no number.
        return ConvertNumber(Text(field));
    } catch (const EFault&) {
        return std::nullopt;
    }
}

void TFieldChecks::Show(const TField& field, const TFinding& finding) const {
    field.Frame->Show(finding.Mark);
    // With no messages, the tooltip is emptied.
    SetPlainToolTip(field.Edit, finding.Messages.join(QLatin1Char('\n')));
}

} // namespace

void AttachTextChecks() {
    // Needs Form1 and its pages to exist already.
    Checks = new TFieldChecks;
}

void SetTextChecksEnabled(bool enabled) {
    // Does nothing before AttachTextChecks.
    if (Checks)
        Checks->SetEnabled(enabled);
}

int SetTextCheckPause(int milliseconds) {
    // Before AttachTextChecks, returns the default pause and changes nothing.
    return Checks ? Checks->SetPause(milliseconds) : PauseMs;
}
