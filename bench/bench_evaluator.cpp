// CalcExpr at x = 1,5 on the four default function texts, beside muparser on
// the same functions in its own syntax: (a) parse and evaluate on every call,
// (b) evaluate an expression parsed once. CalcExpr has no parsed form, so (b)
// compares the same call of ours with muparser's evaluation alone. Also the
// cost of a text that cannot be reduced, up to its recorded error box.

#include "bench/RatioReporter.h"
#include "evaluator/Unit4.h"
#include "platform/Dialogs.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double X = 1.5;

struct DefaultText {
    const char* Name;
    const char* Ours;
    // muparser's syntax: a point for the comma, log10 for lg, and the bracket
    // that gives a/b*c the program's reading a/(b*c).
    const char* Muparser;
};

constexpr DefaultText Texts[] = {
    {"chord", "x^3-2*x^2+3*x-5", "x^3-2*x^2+3*x-5"},
    {"iteration", "(lg(x)+3)^(1/2)", "(log10(x)+3)^(1/2)"},
    {"bisection", "x*x-0,6", "x*x-0.6"},
    {"second derivative", "0-ln(10)/x*x-2", "0-ln(10)/(x*x)-2"},
};

std::string Name(const char* kind, const char* who, const DefaultText& text) {
    return std::string(kind) + "/" + who + "/" + text.Name;
}

void Ours(benchmark::State& state, const DefaultText& text) {
    const std::string function = text.Ours;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcExpr(function, X));
}

// A parser with x defined, as a program using muparser would keep one.
struct Muparser {
    double x = X;
    mu::Parser parser;
    Muparser() { parser.DefineVar("x", &x); }
};

void MuparserParseAndEvaluate(benchmark::State& state, const DefaultText& text) {
    Muparser mu;
    for (auto _ : state) {
        mu.parser.SetExpr(text.Muparser);
        benchmark::DoNotOptimize(mu.parser.Eval());
    }
}

void MuparserEvaluate(benchmark::State& state, const DefaultText& text) {
    Muparser mu;
    mu.parser.SetExpr(text.Muparser);
    for (auto _ : state)
        benchmark::DoNotOptimize(mu.parser.Eval());
}

void Stalling(benchmark::State& state) {
    int boxes = 0;
    const DialogHandler previous = SetDialogHandler([&boxes](const DialogRequest&) { ++boxes; });
    const std::string function = "2 3";
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcExpr(function, X));
    SetDialogHandler(previous);
    if (boxes != state.iterations())
        state.SkipWithError("the text did not show its error box once per call");
}

// Both read each text alike: the same value at x.
bool SameFunctions() {
    for (const DefaultText& text : Texts) {
        Muparser mu;
        mu.parser.SetExpr(text.Muparser);
        const double ours = CalcExpr(text.Ours, X);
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
    for (const DefaultText& text : Texts) {
        const std::string ours = Name("parse+evaluate", "ours", text);
        const std::string parse = Name("parse+evaluate", "muparser", text);
        const std::string evaluate = Name("evaluate", "muparser", text);
        benchmark::RegisterBenchmark(ours.c_str(), Ours, text);
        benchmark::RegisterBenchmark(parse.c_str(), MuparserParseAndEvaluate, text);
        benchmark::RegisterBenchmark(evaluate.c_str(), MuparserEvaluate, text);
        const std::string quoted = std::string(" \"") + text.Ours + "\"";
        figures.push_back(
            Figure::Ratio("(a) parse and evaluate, ours / muparser," + quoted, ours, parse, 0.03));
        figures.push_back(
            Figure::Ratio("(b) evaluate parsed, ours / muparser," + quoted, ours, evaluate));
    }
    benchmark::RegisterBenchmark("stalling/ours/2 3", Stalling);
    figures.push_back(
        Figure::Time("stalling text \"2 3\" up to its error box", "stalling/ours/2 3", 2e-6));
    return RunBenchmarks(argc, argv, figures);
}
