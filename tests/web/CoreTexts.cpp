// The core's shown texts over a table of cases, for comparing the native core
// with the WebAssembly one: both run the same cases file and must print the
// same lines.
//
//   core_texts cases <source>...  writes the cases: the string literals of the
//                                 core's test sources as function and number
//                                 texts, random texts of the expression
//                                 language, and problems for every method
//   core_texts run <cases>        prints one line per case: its number, then
//                                 what the core shows for it
//
// A value is printed as its bits (%a) beside its texts, so that a case whose
// texts agree but whose double differs in the last bit can be told apart.

#include "api/Json.h"
#include "api/Session.h"
#include "compare/Comparison.h"
#include "derive/Derivative.h"
#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "marking/Judges.h"
#include "textcheck/TextCheck.h"
#include "texts/NumberTexts.h"
#include "theory/Theory.h"
#include "variants/Variants.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Solution and Problems cast an index into this array to TMethod, so each name's position is taken
// as that method's value.
const char* const Methods[] = {"chord", "tangent", "bisection", "iteration", "secant", "combined"};

// Cases are lines of fields separated by tabs; a field's tab, newline and
// backslash are escaped.
std::string Escape(const std::string& text) {
    // Fields reverses this escaping, so a field with tabs or newlines (a hand solution, a
    // derivative's reason) still fits on one case line. For example, the two characters a then tab
    // become a, backslash, t.
    std::string out;
    for (const char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    // There is always at least one field, so an empty line yields a single empty field. Run
    // matches no kind for it but still gives it a number.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            // Any other escaped character stands for itself, so a doubled backslash turns back
            // into one.
            fields.back() += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

// --- The cases

// The string literals of a C++ source, as the compiler reads them (the
// escapes \" \\ \n \t only; others are left out with their literal).
std::vector<std::string> Literals(const std::string& path) {
    // Reading is not checked: a missing source gives an empty text and no literals.
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string s = buffer.str();
    std::vector<std::string> literals;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A line comment is skipped to its end, so quotes inside it do not open a literal. Block
        // comments are not treated this way.
        if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            i = s.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        // Skipping a character literal keeps a quote like '"' from opening a string. For 'a' the
        // index moves by two and for '\n' by three. Either way it lands on the closing quote,
        // which the loop's ++i then passes.
        if (s[i] == '\'' && i + 2 < s.size()) { // a character literal
            i += s[i + 1] == '\\' ? 3 : 2;
            continue;
        }
        if (s[i] != '"')
            continue;
        std::string text;
        bool plain = true;
        // A literal ends at its closing quote or at the end of the line.
        for (++i; i < s.size() && s[i] != '"' && s[i] != '\n'; ++i) {
            if (s[i] == '\\' && i + 1 < s.size()) {
                const char c = s[++i];
                // Only these four escapes are taken in. Any other marks the literal as not plain,
                // and it is dropped whole.
                if (c == '"' || c == '\\')
                    text += c;
                else if (c == 'n')
                    text += '\n';
                else if (c == 't')
                    text += '\t';
                else
                    plain = false;
            } else {
                text += s[i];
            }
        }
        // Empty literals and those of 200 characters or more are not made into cases.
        if (plain && !text.empty() && text.size() < 200)
            literals.push_back(text);
    }
    return literals;
}

// Random texts of the expression language from a fixed seed; the engine's
// raw output is the same on every platform.
class TRandomTexts {
  public:
    // An expression is built to at most `depth` levels. A draw below 35 of 100, or depth 0, ends
    // in a leaf: "x" three times in ten, otherwise a number.
    std::string Text(int depth = 3) {
        if (depth == 0 || Below(35))
            return Below(30) ? "x" : Number();
        // Of the six draws, three make a binary operation, and one each makes parentheses, a
        // function call or a slip.
        switch (engine_() % 6) {
        case 0:
            return "(" + Text(depth - 1) + ")";
        case 1:
            return std::string(Pick(Functions)) + "(" + Text(depth - 1) + ")";
        case 2: {
            // Dropping a character makes texts the core may refuse or fault on, so those results
            // are compared as well.
            std::string text = Text(depth - 1); // a slip: one character dropped
            if (!text.empty())
                text.erase(engine_() % text.size(), 1);
            return text;
        }
        default:
            return Text(depth - 1) + Pick(Operators) + Text(depth - 1);
        }
    }
    std::string X() {
        static const char* const points[] = {"0", "1", "-1", "1,5", "2", "-2", "0,5", "10",
                                             "-0,25", "0,00001", "3,7", "1E300"};
        // Six draws in ten take a fixed point. The rest build an integer from -1000 to 999 and a
        // fraction from 0 to 999 without leading zeros, e.g. draws 1500 and 42 give "500,42".
        if (Below(60))
            return Pick(points);
        return std::to_string(static_cast<int>(engine_() % 2000) - 1000) + "," +
               std::to_string(engine_() % 1000);
    }

  private:
    bool Below(unsigned percent) { return engine_() % 100 < percent; }
    template <std::size_t N> const char* Pick(const char* const (&items)[N]) {
        return items[engine_() % N];
    }
    std::string Number() {
        std::string digits;
        // One to three digits. Three times in ten a comma goes in at any place, ends included, so
        // ",35" and "7," can both appear.
        for (unsigned i = 0, n = 1 + engine_() % 3; i < n; ++i)
            digits += static_cast<char>('0' + engine_() % 10);
        if (Below(30))
            digits.insert(engine_() % (digits.size() + 1), 1, ',');
        return digits;
    }
    static constexpr const char* Operators[] = {"+", "-", "*", "/", "^"};
    static constexpr const char* Functions[] = {"sin", "cos", "tg", "lg", "ln"};
    // A fixed seed gives the same cases file on every run.
    std::mt19937 engine_{20261217};
};

// Writes one case line: escaped fields joined by tabs, ended by a newline.
void Line(std::ostream& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        out << (first ? "" : "\t") << Escape(field);
        first = false;
    }
    out << '\n';
}

// Problems for every method: the pages' defaults, problems of the tests,
// variants of every kind, and each of the texts as f on a fixed interval.
void Problems(std::ostream& out, const std::vector<std::string>& texts) {
    // Each row is method, a, b, e, f, f', f''. Iteration uses no b, and only the tangent and
    // combined rows give derivatives.
    const std::vector<std::vector<std::string>> given = {
        {"chord", "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {"tangent", "1,5", "2", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"},
        {"bisection", "0", "1", "0,001", "x*x-0,6", "", ""},
        {"iteration", "2", "", "0,001", "(lg(x)+3)^(1/2)", "", ""},
        {"secant", "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {"combined", "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"},
        {"chord", "0", "1", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {"chord", "2", "5", "0,001", "x-2", "", ""},
        {"chord", "1,5", "2", "0,00000001", "x^3-2*x^2+3*x-5", "", ""},
        {"chord", "1,5", "2.5", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {"tangent", "0", "1", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"},
        {"bisection", "-1", "1", "0,001", "x*x+1", "", ""},
        {"bisection", "1", "2", "1E-3", "x*x-2", "", ""},
        {"iteration", "0", "", "0,001", "1/x", "", ""},
        {"iteration", "1", "", "0,0001", "cos(x)", "", ""},
        {"secant", "2", "10", "0,001", "lg(x)", "", ""},
        {"secant", "1", "2", "0,01", "x*x-2", "", ""},
        {"combined", "-2", "-1", "0,01", "x*x-2", "2*x", "2"},
        {"combined", "1", "2", "0,001", "x*x-2", "2*x", "2/(x-1,5)*(x-1,5)"},
    };
    for (const auto& p : given)
        Line(out, {"S", p[0], p[1], p[2], p[3], p[4], p[5], p[6]});
    // There are 3 kinds times 6 methods, each asking for 12 variants, so at most 216 variant
    // problems. Each kind has its own seed.
    for (int kind = 0; kind < 3; ++kind)
        for (int m = 0; m < 6; ++m) {
            TVariantRequest request;
            request.Methods = {static_cast<TMethod>(m)};
            request.Count = 12;
            request.Kind = static_cast<TVariantKind>(kind);
            request.E = kind == 1 ? "0,0001" : "0,001";
            request.Seed = 7 + kind;
            // The line names the method by Methods[m], the method the variants were asked for.
            for (const TVariant& v : MakeVariants(request).Variants) {
                const TSolveRequest& r = v.Request;
                Line(out, {"S", Methods[m], r.A, r.B, r.E, r.F, r.DF, r.D2F});
            }
        }
    int compared = 0;
    // Only texts that contain 'x' and have at most 60 characters count. Each gets six lines on [1,
    // 2], derivatives from DeriveTwice. `compared` counts just these, so the 1st, 11th, 21st and
    // so on also get a comparison line.
    for (const std::string& f : texts) {
        if (f.find('x') == std::string::npos || f.size() > 60)
            continue;
        const TDerivatives d = DeriveTwice(f);
        for (const char* method : Methods)
            Line(out, {"S", method, "1", "2", "0,001", f, d.First.Text, d.Second.Text});
        // The comparison solves every method again: one text in ten.
        if (compared++ % 10 == 0)
            Line(out, {"C", "chord", "1", "2", "0,001", f, d.First.Text, d.Second.Text});
    }
}

int WriteCases(int count, char** sources) {
    // The set drops repeats while `texts` keeps the order of first sight, so the same sources
    // always give the same cases file.
    std::set<std::string> seen;
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        for (const std::string& literal : Literals(sources[i]))
            if (seen.insert(literal).second)
                texts.push_back(literal);
    std::ostream& out = std::cout;
    // Each literal yields nine evaluation lines, one number line and one derivative line.
    static const char* const points[] = {"0", "1", "-1", "0,5", "1,5", "2", "-2,5", "3,7", "10"};
    for (const std::string& text : texts) {
        for (const char* x : points)
            Line(out, {"E", text, x});
        Line(out, {"N", text});
        Line(out, {"D", text});
    }
    TRandomTexts random;
    // Random texts are evaluated as well; their count is fixed so that both cores get the same
    // file.
    for (int i = 0; i < 20000; ++i)
        Line(out, {"E", random.Text(), random.X()});
    Problems(out, texts);
    // The check of a hand solution: the defaults' right lines and a slip.
    Line(out, {"K", "chord", "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "", "",
               "1,8\n1,839\n1,8431\n1,8434\n"});
    // A K line carries a ninth field, the hand-written solution, which Check reads as f[8].
    Line(out, {"K", "bisection", "0", "1", "0,001", "x*x-0,6", "", "", "0 1 0,5\n0,5 1 0,75\n"});
    return 0;
}

// --- The results

std::string Bits(double value) {
    // memcpy copies the double's 64 bits into an integer, which is printed as 16 hex digits. For
    // example, 1.0 gives 3ff0000000000000.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(bits));
    return buffer;
}

std::string Fault(const std::exception& error) {
    return "fault " + std::string(ErrorMessage(error));
}

// f at x in the table all the texts share, as the page's evaluation works in one.
std::string Evaluation(TEvaluatorTable& table, const std::string& f, const std::string& x) {
    // A value the core declines gives "refused". A thrown error gives "fault" and its message.
    // Otherwise the line is bits, general text and text rounded to 3 digits.
    try {
        const std::optional<double> value = Evaluate(table, f, ConvertNumber(x));
        if (!value)
            return "refused";
        // RoundedDisplayText gets a variable of its own; the bits and the general text come from
        // *value.
        double rounded = *value;
        const std::string shown = RoundedDisplayText(rounded, 3);
        return Bits(*value) + " " + GeneralNumberText(*value) + " " + shown;
    } catch (const std::exception& error) {
        return Fault(error);
    }
}

std::string Number(const std::string& text) {
    // The digits rule is outside the try, so it is printed even when the conversion throws.
    std::string out = "digits " + std::to_string(DigitsRule(text));
    try {
        const double value = ConvertNumber(text);
        out += " " + Bits(value) + " " + GeneralNumberText(value);
        // Each digit count rounds a fresh copy of the value, so one rounding does not feed the
        // next.
        for (const int digits : {0, 1, 2, 3, 5, 8, 14, 20}) {
            double rounded = value;
            out += " " + RoundedDisplayText(rounded, static_cast<std::uint8_t>(digits));
        }
    } catch (const std::exception& error) {
        out += " " + Fault(error);
    }
    return out;
}

std::string Derivatives(const std::string& f) {
    const TDerivatives d = DeriveTwice(f);
    const TTextVerdict verdict = CheckText(f);
    return d.First.Text + " | " + d.First.Reason + " | " + d.Second.Text + " | " +
           d.Second.Reason + " | " + std::to_string(verdict.Place) + " " + verdict.Message;
}

// Every step of a solution as the page shows it, then its theory.
void Solution(std::ostream& out, const std::string& id, const std::vector<std::string>& f) {
    // The method is a placeholder until the name in f[1] is looked up. A name not in Methods
    // leaves it as the chord method.
    const TSolveRequest request{TMethod::Chord, f[2], f[3], f[4], f[5], f[6], f[7]};
    TSolveRequest r = request;
    for (int m = 0; m < 6; ++m)
        if (f[1] == Methods[m])
            r.Method = static_cast<TMethod>(m);
    TSession session;
    session.Start(r);
    // Each step's line id is the case number, a dot and the step, e.g. "5.0", "5.1". The loop
    // stops after step 100, when the page is closed or has no next step, or when a box is shown.
    for (int step = 0;; ++step) {
        TJson j;
        session.Write(j, false);
        out << id << "." << step << '\t' << j.Text() << '\n';
        if (step == 100 || j.Text().find("\"open\":false") != std::string::npos ||
            j.Text().find("\"next\":false") != std::string::npos ||
            j.Text().find("\"boxes\":[{") != std::string::npos)
            break;
        session.Next();
    }
    // The solution's whole steps and its theory follow the steps, under "<n>.steps" and
    // "<n>.theory".
    TJson whole;
    session.Write(whole);
    out << id << ".steps\t" << whole.Text() << '\n';
    TJson theory;
    session.WriteTheory(theory, false);
    out << id << ".theory\t" << theory.Text() << '\n';
}

void Comparison(std::ostream& out, const std::string& id, const std::vector<std::string>& f) {
    // Each compared method gets its own line under the same case id. A missing residual, bound or
    // error is written as an empty string.
    for (const TCompareRow& row : CompareMethods({TMethod::Chord, f[5], f[2], f[3], f[4], f[6], f[7]})) {
        TJson j;
        j.Open().Member("title", row.Title).Member("note", row.Note).Member("why", row.Why)
            .Member("steps", row.Steps).Member("root", row.Root)
            .Member("residual", row.Residual ? ValueText(*row.Residual) : "")
            .Member("bound", row.Bound ? BoundNumberText(*row.Bound) : "")
            .Member("error", row.Error ? ValueText(*row.Error) : "").Close();
        out << id << '\t' << j.Text() << '\n';
    }
}

std::string Check(const std::vector<std::string>& f) {
    // Iteration has no b, so its second bound is passed empty.
    const bool iteration = f[1] == "iteration";
    const TProblem problem = MakeProblem(f[5], f[6], f[7], f[2], iteration ? "" : f[3], f[4]);
    // Only "chord" gets ChordJudge; every other method name gets BisectionJudge.
    const auto judge = f[1] == "chord" ? ChordJudge(problem) : BisectionJudge(problem);
    return ResultText(CheckSolution(*judge, f[8]));
}

int Run(const char* path) {
    std::ifstream cases(path);
    std::ostream& out = std::cout;
    // One evaluator table serves every E line, so a case's result may depend on those before it,
    // as on the page.
    TEvaluatorTable table;
    std::string line;
    // The case's line number in the file is its id, so the native and WebAssembly outputs line up
    // case by case.
    for (int n = 1; std::getline(cases, line); ++n) {
        const std::vector<std::string> f = Fields(line);
        const std::string id = std::to_string(n);
        // N, D and K results may hold tabs or newlines and are escaped. An evaluation line is not,
        // and a line of any other kind prints nothing.
        if (f[0] == "E")
            out << id << '\t' << Evaluation(table, f[1], f[2]) << '\n';
        else if (f[0] == "N")
            out << id << '\t' << Escape(Number(f[1])) << '\n';
        else if (f[0] == "D")
            out << id << '\t' << Escape(Derivatives(f[1])) << '\n';
        else if (f[0] == "S")
            Solution(out, id, f);
        else if (f[0] == "C")
            Comparison(out, id, f);
        else if (f[0] == "K")
            out << id << '\t' << Escape(Check(f)) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // With no arguments the command is empty and falls through to the usage text.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "cases")
        return WriteCases(argc - 2, argv + 2);
    // "run" takes exactly one cases file. Any other shape of arguments gets the usage text.
    if (command == "run" && argc == 3)
        return Run(argv[2]);
    // A usage error exits with 2, unlike the 0 both commands return.
    std::cerr << "usage: core_texts cases <source>... | core_texts run <cases>\n";
    return 2;
}
