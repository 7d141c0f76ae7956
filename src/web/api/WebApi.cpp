// The page's interface to the core: plain C functions over texts, each
// answering with JSON text that stays valid until the next call: the words,
// the step windows' rows, the solve request and its steps, the evaluation at a
// point, the theory, samples for the graph, the comparison, the check of a hand
// solution and the derivatives. A method is
// named as in the page's address: chord, tangent, bisection, iteration,
// secant, combined.

#include "api/Json.h"
#include "api/PageWords.h"
#include "api/Session.h"
#include "compare/Comparison.h"
#include "derive/Derivative.h"
#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "marking/Judges.h"
#include "solve/StepRows.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/Theory.h"

#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

const char* const MethodNames[] = {"chord",     "tangent", "bisection",
                                   "iteration", "secant",  "combined"};

TMethod MethodNamed(const std::string& name) {
    for (int i = 0; i < 6; ++i)
        if (name == MethodNames[i])
            return static_cast<TMethod>(i);
    return TMethod::Chord;
}

const char* Answer(const TJson& json) {
    static std::string answer;
    answer = json.Text();
    return answer.c_str();
}

TSession& Session() {
    static TSession session;
    return session;
}

using TTranslations = std::map<std::pair<std::string, std::string>, std::string>;

TTranslations& Translations() {
    static TTranslations translations;
    return translations;
}

TSolveRequest Request(const char* method, const char* a, const char* b, const char* e,
                      const char* f, const char* df, const char* d2f) {
    return {MethodNamed(method), a, b, e, f, df, d2f};
}

// Splits `text` at `separator`.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

void WritePiece(TJson& j, const TPiece& p) {
    static const char* const looks[] = {"plain", "formula", "bold", "raised", "endMark", "root"};
    j.Open().Member("name", p.Name).Member("text", p.Translated ? Tr("Forms", p.Text) : p.Text)
        .Member("look", looks[static_cast<int>(p.Look)]).Member("at", p.At);
    if (p.Under)
        j.Member("under", p.Under);
    j.Close();
}

} // namespace

extern "C" {

// The language of the core's texts: `table` holds the translations as
// "context\x1Fsource\x1Ftranslation" records separated by "\x1E"; empty: Russian.
EMSCRIPTEN_KEEPALIVE void web_language(const char* table) {
    Translations().clear();
    const std::string records = table;
    SetTranslate(nullptr);
    for (const std::string& record : Split(records, '\x1E')) {
        const std::vector<std::string> fields = Split(record, '\x1F');
        if (fields.size() == 3)
            Translations()[{fields[0], fields[1]}] = fields[2];
    }
    if (!Translations().empty())
        SetTranslate([](const char* context, const char* text) {
            const auto found = Translations().find({context, text});
            return found == Translations().end() ? std::string(text) : found->second;
        });
    // The title of the default error box.
    SetApplicationTitle(Tr("Forms", "Методы приближенного вычисления"));
}

// The page's words in the language set: {context: {Russian: shown}}.
EMSCRIPTEN_KEEPALIVE const char* web_words() {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> contexts;
    for (int i = 0; i < PageWordCount; ++i)
        contexts[PageWords[i].Context].emplace_back(PageWords[i].Text,
                                                    Tr(PageWords[i].Context, PageWords[i].Text));
    TJson j;
    j.Open();
    for (const auto& [context, words] : contexts) {
        j.Key(context.c_str()).Open();
        for (const auto& [text, shown] : words)
            j.Member(text.c_str(), shown);
        j.Close();
    }
    return Answer(j.Close());
}

// The main window's evaluation at one point: the value as its label shows it,
// or the boxes it showed.
EMSCRIPTEN_KEEPALIVE const char* web_evaluate(const char* f, const char* x) {
    TJson j;
    std::vector<std::pair<std::string, std::string>> boxes;
    const DialogHandler previous = SetDialogHandler([&](const DialogRequest& dialog) {
        boxes.emplace_back(dialog.Kind == DialogKind::ErrorDialog ? "Error" : dialog.Title,
                           dialog.Text);
    });
    j.Open();
    try {
        const double value = CalcExpr(f, ConvertNumber(x));
        j.Member("value", GeneralNumberText(value));
    } catch (const std::exception& error) {
        boxes.emplace_back(ApplicationTitle(), DefaultErrorBoxText(std::string(ErrorMessage(error))));
    }
    SetDialogHandler(previous);
    j.Key("boxes").OpenList();
    for (const auto& [title, text] : boxes)
        j.Open().Member("title", title).Member("text", text).Close();
    return Answer(j.CloseList().Close());
}

// The rows of every step window, by the window's name.
EMSCRIPTEN_KEEPALIVE const char* web_rows() {
    static const char* const names[] = {"chord",     "tangentStart", "tangent", "bisection",
                                        "iteration", "secant",       "combined"};
    TJson j;
    j.Open();
    for (int w = 0; w < 7; ++w) {
        const TWindowRows& window = StepWindowRows(static_cast<TStepWindow>(w));
        j.Key(names[w]).Open().Member("boxFrom", window.BoxFrom).Key("rows").OpenList();
        for (const TPieceRow& row : window.Rows) {
            j.OpenList();
            for (const TPiece& piece : row)
                WritePiece(j, piece);
            j.CloseList();
        }
        j.CloseList().Close();
    }
    return Answer(j.Close());
}

// "%РЕШИТЬ%" on a method's page with its texts as typed.
EMSCRIPTEN_KEEPALIVE const char* web_start(const char* method, const char* a, const char* b,
                                           const char* e, const char* f, const char* df,
                                           const char* d2f) {
    Session().Start(Request(method, a, b, e, f, df, d2f));
    TJson j;
    Session().Write(j);
    return Answer(j);
}

EMSCRIPTEN_KEEPALIVE const char* web_next() {
    Session().Next();
    TJson j;
    Session().Write(j);
    return Answer(j);
}

EMSCRIPTEN_KEEPALIVE const char* web_back() {
    Session().Back();
    TJson j;
    Session().Write(j);
    return Answer(j);
}

// The conditions and every step's bound and error for the solution so far.
EMSCRIPTEN_KEEPALIVE const char* web_theory() {
    TJson j;
    Session().WriteTheory(j);
    return Answer(j);
}

// f at `count` + 1 points evenly from `from` to `to`, in a table of its own;
// null where it has no value.
EMSCRIPTEN_KEEPALIVE const char* web_samples(const char* f, double from, double to, int count) {
    TEvaluatorTable table;
    TJson j;
    j.OpenList();
    for (int i = 0; i <= count; ++i) {
        const double x = from + (to - from) * i / count;
        try {
            const std::optional<double> y = Evaluate(table, f, x);
            y ? j.Value(*y) : j.Null();
        } catch (const EFault&) {
            j.Null();
        }
    }
    return Answer(j.CloseList());
}

// Every method on the page's problem, as "Сравнить методы" shows them.
EMSCRIPTEN_KEEPALIVE const char* web_compare(const char* method, const char* a, const char* b,
                                             const char* e, const char* f, const char* df,
                                             const char* d2f) {
    const std::vector<TCompareRow> rows =
        CompareMethods({MethodNamed(method), f, a, b, e, df, d2f});
    TJson j;
    j.OpenList();
    for (const TCompareRow& r : rows)
        j.Open().Member("method", MethodNames[static_cast<int>(r.Method)])
            .Member("title", r.Title).Member("note", r.Note).Member("why", r.Why)
            .Member("steps", r.Steps).Member("fValues", r.FValues).Member("dfValues", r.DFValues)
            .Member("d2fValues", r.D2FValues).Member("root", r.Root)
            .Member("residual", r.Residual ? ValueText(*r.Residual) : "")
            .Member("bound", r.Bound ? BoundNumberText(*r.Bound) : "")
            .Member("error", r.Error ? ValueText(*r.Error) : "")
            .Member("errors", r.Errors).Close();
    return Answer(j.CloseList());
}

// The check of a solution written by hand, as the check window writes its result.
EMSCRIPTEN_KEEPALIVE const char* web_check(const char* method, const char* a, const char* b,
                                           const char* e, const char* f, const char* df,
                                           const char* d2f, const char* lines) {
    TJson j;
    j.Open();
    try {
        const TMethod m = MethodNamed(method);
        const bool x0 = m == TMethod::Iteration;
        const TProblem problem = MakeProblem(f, x0 ? "" : df, x0 ? "" : d2f, a, x0 ? "" : b, e);
        std::unique_ptr<TJudge> judge;
        switch (m) {
        case TMethod::Chord:
            judge = ChordJudge(problem);
            break;
        case TMethod::Tangent:
            judge = TangentJudge(problem);
            break;
        case TMethod::Bisection:
            judge = BisectionJudge(problem);
            break;
        case TMethod::Iteration:
            judge = IterationJudge(problem);
            break;
        case TMethod::Secant:
            judge = SecantJudge(problem);
            break;
        case TMethod::Combined:
            judge = CombinedJudge(problem);
            break;
        }
        j.Member("columns", judge->Columns());
        j.Member("text", ResultText(CheckSolution(*judge, lines)));
    } catch (const EFault& fault) {
        j.Member("text",
                 Fill(Tr("CheckView", "Условие задачи не читается: %1"), {fault.Message()}) + "\n");
    }
    return Answer(j.Close());
}

// f' and f'' of a function text.
EMSCRIPTEN_KEEPALIVE const char* web_derive(const char* f) {
    const TDerivatives d = DeriveTwice(f);
    TJson j;
    j.Open();
    j.Key("first").Open().Member("text", d.First.Text).Member("reason", d.First.Reason)
        .Member("note", d.First.Note).Close();
    j.Key("second").Open().Member("text", d.Second.Text).Member("reason", d.Second.Reason)
        .Member("note", d.Second.Note).Close();
    return Answer(j.Close());
}

} // extern "C"
