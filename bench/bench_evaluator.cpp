// CalcExpr at x = 1,5 on the four default function texts, in pairs:
//  - beside its lower bound (bench/LowerBound.h): what CalcExpr costs above the
//    work that any evaluation of the text has to do;
//  - beside muparser on the same functions in its own syntax: (a) parsing and
//    evaluating on every call, (b) evaluating an expression parsed once.
//    CalcExpr has no parsed form, so (b) compares the same call of ours with
//    muparser's evaluation alone.
// Also the cost of a text that cannot be reduced, up to its recorded error box.

#include "bench/Figures.h"
#include "bench/LowerBound.h"
#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double X = 1.5;
// Calls per timed batch: long enough that reading the clock costs nothing.
constexpr int Batch = 4096;

// muparser's syntax for the default texts, in the order of BoundTexts: a point
// for the comma, log10 for lg, and the bracket that gives a/b*c the program's
// reading a/(b*c).
constexpr const char* MuparserTexts[] = {
    "x^3-2*x^2+3*x-5",
    "(log10(x)+3)^(1/2)",
    "x*x-0.6",
    "0-ln(10)/(x*x)-2",
};

// A parser with x defined, as a program using muparser would keep one.
struct Muparser {
    double x = X;
    mu::Parser parser;
    explicit Muparser(const char* text) {
        parser.DefineVar("x", &x);
        parser.SetExpr(text);
    }
};

void VersusBound(benchmark::State& state, const TBoundText& text) {
    const std::string function = text.Text;
    TimePair<ThreadCpuClock>(
        state, Batch, [&] { benchmark::DoNotOptimize(CalcExpr(function, X)); },
        [&] { benchmark::DoNotOptimize(LowerBound(function, text.Operations, X)); });
}

void VersusMuparserParsing(benchmark::State& state, const TBoundText& text, const char* theirs) {
    const std::string function = text.Text;
    Muparser mu(theirs);
    TimePair<ThreadCpuClock>(
        state, Batch, [&] { benchmark::DoNotOptimize(CalcExpr(function, X)); },
        [&] {
            mu.parser.SetExpr(theirs);
            benchmark::DoNotOptimize(mu.parser.Eval());
        });
}

void VersusMuparserParsed(benchmark::State& state, const TBoundText& text, const char* theirs) {
    const std::string function = text.Text;
    Muparser mu(theirs);
    TimePair<ThreadCpuClock>(
        state, Batch, [&] { benchmark::DoNotOptimize(CalcExpr(function, X)); },
        [&] { benchmark::DoNotOptimize(mu.parser.Eval()); });
}

void Stalling(benchmark::State& state) {
    int boxes = 0;
    const DialogHandler previous = SetDialogHandler([&boxes](const DialogRequest&) { ++boxes; });
    const std::string function = "2 3";
    TimeAlone<ThreadCpuClock>(state, Batch,
                              [&] { benchmark::DoNotOptimize(CalcExpr(function, X)); });
    SetDialogHandler(previous);
    if (boxes != state.iterations() * Batch)
        state.SkipWithError("the text did not show its error box once per call");
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The lower bound gives CalcExpr's results bit for bit, at the benchmark's x
// and over a range of others; muparser reads each text alike.
bool SameFunctions() {
    for (std::size_t i = 0; i < std::size(BoundTexts); ++i) {
        const TBoundText& text = BoundTexts[i];
        for (double x = 0.0625; x < 64; x = x * 1.0625 + 0.001) {
            const double ours = CalcExpr(text.Text, x);
            const double bound = LowerBound(text.Text, text.Operations, x);
            if (!SameBits(ours, bound)) {
                std::fprintf(stderr, "%s at %.17g: CalcExpr %.17g, lower bound %.17g\n", text.Name,
                             x, ours, bound);
                return false;
            }
        }
        const double ours = CalcExpr(text.Text, X);
        if (!SameBits(ours, LowerBound(text.Text, text.Operations, X)))
            return false;
        Muparser mu(MuparserTexts[i]);
        const double theirs = mu.parser.Eval();
        if (std::fabs(ours - theirs) > 1e-12 * std::fmax(1, std::fabs(ours))) {
            std::fprintf(stderr, "%s: ours %.17g, muparser %.17g\n", text.Name, ours, theirs);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!SameFunctions())
        return 1;
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < std::size(BoundTexts); ++i) {
        const TBoundText& text = BoundTexts[i];
        const std::string bound = std::string("CalcExpr vs lower bound/") + text.Name;
        const std::string parsing = std::string("CalcExpr vs muparser parse+evaluate/") + text.Name;
        const std::string parsed = std::string("CalcExpr vs muparser evaluate/") + text.Name;
        benchmark::RegisterBenchmark(bound.c_str(), VersusBound, text);
        benchmark::RegisterBenchmark(parsing.c_str(), VersusMuparserParsing, text,
                                     MuparserTexts[i]);
        benchmark::RegisterBenchmark(parsed.c_str(), VersusMuparserParsed, text, MuparserTexts[i]);
        const std::string quoted = std::string(" \"") + text.Text + "\"";
        figures.push_back(Figure::Seconds("CalcExpr" + quoted, bound, "a"));
        figures.push_back(Figure::Seconds("lower bound" + quoted, bound, "b"));
        // The goal is the chord page's: the other texts are too short for the
        // fixed cost of keeping the program's table to stay within it.
        figures.push_back(
            Figure::Ratio("CalcExpr / lower bound" + quoted, bound, i == 0 ? 1.2 : 0));
        figures.push_back(
            Figure::Ratio("(a) parse and evaluate, ours / muparser" + quoted, parsing, 0.03));
        figures.push_back(Figure::Ratio("(b) evaluate parsed, ours / muparser" + quoted, parsed));
    }
    benchmark::RegisterBenchmark("stalling/2 3", Stalling);
    figures.push_back(
        Figure::Seconds("stalling text \"2 3\" up to its error box", "stalling/2 3", "a", 2e-6));
    return RunBenchmarks(argc, argv, figures);
}
