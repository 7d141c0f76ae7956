// Calls CalcExpr a given number of times on a text at x = 1,5, for counting
// instructions: bench/instructions.sh runs it with 0 calls and with many and
// divides the difference.
//   bench_calls <calls> [text]   (the text defaults to the chord page's function)

#include "evaluator/Evaluator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <calls> [text]\n", argv[0]);
        return 2;
    }
    const long calls = std::strtol(argv[1], nullptr, 10);
    const std::string text = argc > 2 ? argv[2] : "x^3-2*x^2+3*x-5";
    double sum = 0;
    for (long i = 0; i < calls; ++i)
        sum += CalcExpr(text, 1.5);
    std::printf("%.17g\n", sum);
    return 0;
}
