/*
 * Makes one check dialog for each method window, where hand-made steps are judged against the
 * problem that window's solution record began with. AttachSolutionChecks builds the dialogs, gives
 * each window a strip button with Ctrl+K and keeps the dialogs in a map that SolutionCheckOf
 * reads. Check builds a judge for the page's method from the record's inputs and runs
 * CheckSolution on the typed lines. It then shows ResultText of the verdict. The result is cleared
 * whenever the lines change and judged again on a change of language; Copy and Save take it as it
 * stands.
 */
#include "markingview/SolutionCheckWindow.h"

#include "faults/Faults.h"
#include "files/SaveFiles.h"
#include "marking/Judges.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "record/SolutionRecords.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "texts/Words.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace {

// `text` of the check in the language on view.
QString CheckWords(const char* text) {
    return QCoreApplication::translate("CheckView", text);
}

QString CheckTitle() {
    return CheckWords(QT_TRANSLATE_NOOP("CheckView", "Проверить моё решение"));
}

// How the lines are written for each method's page.
QString HintFor(int page) {
    // One hint per page, in the constructor's page order from 0 chord to 5 combined. Only the
    // untranslated texts are kept here; they are translated at each call, so a change of language
    // shows in the hint.
    static const char* const hints[] = {
        QT_TRANSLATE_NOOP("CheckView", "По одному шагу в строке: x(1), x(2), …"),
        QT_TRANSLATE_NOOP(
            "CheckView", "По одному шагу в строке, начиная с выбранного x(0): x(0), x(1), x(2), …"),
        QT_TRANSLATE_NOOP("CheckView",
                          "По одному шагу в строке: a, b и c через пробел или табуляцию"),
        QT_TRANSLATE_NOOP("CheckView",
                          "По одному шагу в строке: x(1), x(2), … (x(0) дано в задаче)"),
        QT_TRANSLATE_NOOP("CheckView",
                          "По одному шагу в строке: x(2), x(3), … (x(0) и x(1) даны в задаче)"),
        QT_TRANSLATE_NOOP("CheckView",
                          "По одному шагу в строке: новые a и b через пробел или табуляцию"),
    };
    // The page's hint fills %1 of a common sentence. For example, page 2 gives the bisection hint
    // followed by the rules on the decimal sign and on judging each line from the previous one.
    return CheckWords(QT_TRANSLATE_NOOP("CheckView",
                                        "%1. Десятичный знак — запятая или точка. Каждая "
                                        "строка проверяется от вашей предыдущей строки."))
        .arg(CheckWords(hints[page]));
}

// A button's words; its tooltip, where it has one, is its own.
void SetCheckButtonWords(QPushButton* button, const QString& text, const QString& accessibleName) {
    SetButtonText(button, text);
    button->setAccessibleName(accessibleName);
}

// The input named `name` of the solution's record; "" when it has none.
std::string Input(const TSolutionRecord& record, const QString& name) {
    // The first input of that name wins. A missing input gives an empty string, which MakeProblem
    // receives the same way as an empty typed field.
    for (const TInput& input : record.Inputs)
        if (input.Name == name)
            return input.Value.toStdString();
    return {};
}

// The judge of the page's method for the problem the record began with.
std::unique_ptr<TJudge> JudgeFor(int page, const TSolutionRecord& record) {
    // Every method's problem takes this value, read from the input named €, as its last argument.
    const std::string e = Input(record, QStringLiteral("€"));
    // Iteration and secants read other inputs than the rest. Iteration takes the input named x and
    // one start x(0); secants take f(x) and two starts x(0) and x(1). Both leave the derivative
    // arguments empty.
    if (page == 3) {
        return IterationJudge(MakeProblem(Input(record, QStringLiteral("x")), "", "",
                                          Input(record, QStringLiteral("x(0)")), "", e));
    }
    if (page == 4) {
        return SecantJudge(MakeProblem(Input(record, QStringLiteral("f(x)")), "", "",
                                       Input(record, QStringLiteral("x(0)")),
                                       Input(record, QStringLiteral("x(1)")), e));
    }
    const TProblem problem =
        MakeProblem(Input(record, QStringLiteral("f(x)")), Input(record, QStringLiteral("f'(x)")),
                    Input(record, QStringLiteral("f''(x)")), Input(record, QStringLiteral("a")),
                    Input(record, QStringLiteral("b")), e);
    // Pages 0 to 2 pick their own judge, and any other page falls to the combined judge. Of the
    // pages AttachSolutionChecks uses, only 5 reaches that point.
    switch (page) {
    case 0:
        return ChordJudge(problem);
    case 1:
        return TangentJudge(problem);
    case 2:
        return BisectionJudge(problem);
    default:
        break;
    }
    return CombinedJudge(problem);
}

// A function-local static, built on first use. It maps each method window to its dialog, is filled
// once per window by AttachSolutionChecks and never has entries removed.
std::map<const TStepForm*, TSolutionCheckWindow*>& Windows() {
    static std::map<const TStepForm*, TSolutionCheckWindow*> windows;
    return windows;
}

} // namespace

// The dialog is a child of its method window, so Qt deletes it with that window. ShowWords must
// run only after every widget it names has been made.
TSolutionCheckWindow::TSolutionCheckWindow(TStepForm* window, int page)
    : QDialog(window), window_(window), page_(page) {
    setObjectName(QStringLiteral("solutionCheck"));

    Hint = new QLabel;
    Hint->setObjectName(QStringLiteral("checkHint"));
    Hint->setTextFormat(Qt::PlainText);
    Hint->setWordWrap(true);

    Lines = new QPlainTextEdit;
    Lines->setObjectName(QStringLiteral("checkLines"));
    // Tab is typed into the lines rather than moving focus, because the hints for pages 2 and 5
    // let values be separated by a tab.
    Lines->setTabChangesFocus(false);
    Hint->setBuddy(Lines);

    CheckButton = NamedButton({}, QStringLiteral("checkLinesButton"), {});
    // Ctrl+Return runs the check without the focus leaving the lines.
    CheckButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));

    Result = new QPlainTextEdit;
    Result->setObjectName(QStringLiteral("checkResult"));
    Result->setReadOnly(true);
    Result->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    CopyButton = NamedButton({}, QStringLiteral("copyCheck"), {});
    SaveButton = NamedButton({}, QStringLiteral("saveCheck"), {});
    SaveButton->setShortcut(QKeySequence::Save);
    CloseButton = NamedButton({}, QStringLiteral("closeCheck"), {});
    ShowWords();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckButton);
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Hint);
    layout->addWidget(Lines, 2);
    layout->addLayout(buttons);
    layout->addWidget(Result, 3);
    resize(620, 520);

    Bind(CheckButton, &QPushButton::clicked, this, &TSolutionCheckWindow::Check);
    Bind(CopyButton, &QPushButton::clicked, this, &TSolutionCheckWindow::CopyResult);
    Bind(SaveButton, &QPushButton::clicked, this, &TSolutionCheckWindow::SaveResult);
    // Closing only rejects, so exec in the strip button's handler returns while the dialog, its
    // lines and its result stay for the next opening.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // A result stands for the lines it judged, not for lines changed since.
    connect(Lines, &QPlainTextEdit::textChanged, Result, &QPlainTextEdit::clear);
}

void TSolutionCheckWindow::ShowWords() {
    setAccessibleName(CheckTitle());
    // The method window's title is read again each time the words are set.
    setWindowTitle(CheckTitle() + QStringLiteral(" — ") + window_->windowTitle());
    Hint->setText(HintFor(page_));
    Lines->setAccessibleName(CheckWords(QT_TRANSLATE_NOOP("CheckView", "Ваши шаги")));
    SetCheckButtonWords(CheckButton, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Проверить")),
                        CheckWords(QT_TRANSLATE_NOOP("CheckView", "Проверить шаги")));
    SetPlainToolTip(CheckButton,
                    CheckWords(QT_TRANSLATE_NOOP("CheckView", "Проверить шаги (Ctrl+Enter)")));
    Result->setAccessibleName(CheckWords(QT_TRANSLATE_NOOP("CheckView", "Результат проверки")));
    SetCheckButtonWords(
        CopyButton, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Копировать")),
        CheckWords(QT_TRANSLATE_NOOP("CheckView", "Копировать результат проверки")));
    SetCheckButtonWords(
        SaveButton, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Сохранить…")),
        CheckWords(QT_TRANSLATE_NOOP("CheckView", "Сохранить результат проверки в файл")));
    SetCheckButtonWords(CloseButton, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Закрыть")),
                        CheckWords(QT_TRANSLATE_NOOP("CheckView", "Закрыть проверку")));
}

void TSolutionCheckWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowWords();
        // A result on view is said again in the new language.
        if (!Result->toPlainText().isEmpty())
            RunHandler([this] { Check(); });
    }
    QDialog::changeEvent(event);
}

// Without a record, or with a record that has no inputs, the text is a notice to solve the problem
// first. Otherwise it is the judge's verdict on the lines. The record is looked up at each call,
// so a new solution in the method window changes the problem the next check uses.
std::string TSolutionCheckWindow::Judged() const {
    const TSolutionRecord* record = SolutionRecordOf(window_);
    if (!record || record->Inputs.isEmpty())
        return Tr("CheckView",
                  "Задачи нет: решите её в окне метода, и проверка возьмёт её условие.") +
               "\n";
    // Only EFault is turned into a line of the result; any other exception goes on to the caller.
    try {
        const std::unique_ptr<TJudge> judge = JudgeFor(page_, *record);
        return ResultText(CheckSolution(*judge, Lines->toPlainText().toStdString()));
    } catch (const EFault& fault) {
        // The problem's numbers as typed do not convert.
        return Fill(Tr("CheckView", "Условие задачи не читается: %1"), {fault.Message()}) + "\n";
    }
}

void TSolutionCheckWindow::Check() {
    Result->setPlainText(QString::fromStdString(Judged()));
}

void TSolutionCheckWindow::CopyResult() {
    QGuiApplication::clipboard()->setText(Result->toPlainText());
}

void TSolutionCheckWindow::SaveResult() {
    // The callback writes the format the user picked into the device that SaveAs hands it.
    const QList<TFileType> types{
        {TFileFormat::Text, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Текст (*.txt)"))},
        {TFileFormat::Pdf, QStringLiteral("PDF (*.pdf)")},
    };
    // Taken once before the dialog opens, so the file holds the result shown when Save was
    // pressed. The lambda holds it by reference, so it must stay alive through SaveAs.
    const QString text = Result->toPlainText();
    SaveAs(this, CheckWords(QT_TRANSLATE_NOOP("CheckView", "Сохранить проверку решения")),
           CheckWords(QT_TRANSLATE_NOOP("CheckView", "Проверка решения")), types,
           [&text](TFileFormat format, QIODevice& device) {
               if (format == TFileFormat::Pdf) {
                   QTextDocument document;
                   // Escaped and wrapped in pre, so the result's line ends and spacing survive in
                   // the PDF and none of its characters are read as markup.
                   FillDocument(document, "<pre>" + text.toHtmlEscaped() + "</pre>");
                   WritePdf(document, device);
               } else {
                   device.write(text.toUtf8());
               }
           });
}

void AttachSolutionChecks() {
    // Each window gets the page of its method in the constructor's numbering; two windows share
    // page 1.
    const std::pair<TStepForm*, int> windows[] = {{Form2, 0},    {MetodKas, 1},  {MetodKas2, 1},
                                                  {MetodDel, 2}, {MetodIter, 3}, {MetodSek, 4},
                                                  {MetodKomb, 5}};
    for (const auto& [window, page] : windows) {
        // One dialog per window, made up front; the strip button only shows it.
        auto* check = new TSolutionCheckWindow(window, page);
        Windows()[window] = check;
        QPushButton* button = NamedButton({}, QStringLiteral("checkSolution"), {});
        button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        // With tab focus only, a mouse click on the button does not take the focus from the
        // window's fields.
        button->setFocusPolicy(Qt::TabFocus);
        KeepWords(button, [button] {
            SetCheckButtonWords(button, CheckTitle(), CheckTitle());
            SetPlainToolTip(
                button, CheckWords(QT_TRANSLATE_NOOP("CheckView",
                                                     "Проверить свои шаги, сделанные вручную (%1)"))
                            .arg(button->shortcut().toString(QKeySequence::NativeText)));
        });
        QObject::connect(button, &QPushButton::clicked, check, [check] {
            // The lines take the focus before exec, which blocks until the dialog closes.
            // RunHandler wraps the call in the same way as the re-check on a change of language.
            RunHandler([check] {
                check->Lines->setFocus();
                check->exec();
            });
        });
        // Beside "Решить до конца" and "< Назад" where the window has them.
        window->AddToStrip(button, window->SolveToEndButton() ? 1 : 0);
    }
}

// Null for any window never passed through AttachSolutionChecks, including every window before it
// has run.
TSolutionCheckWindow* SolutionCheckOf(const TStepForm* window) {
    const auto found = Windows().find(window);
    return found == Windows().end() ? nullptr : found->second;
}
