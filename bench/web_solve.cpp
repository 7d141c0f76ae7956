// The native side of the web edition's solve time (bench/web.mjs): each
// method's defaults solved to the end through the page's session of steps,
// `runs` times; prints the microseconds of each whole solve, one line a method:
//   bench_web_solve <runs>

#include "api/Session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const TSolveRequest defaults[] = {
        {TMethod::Chord, "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {TMethod::Tangent, "1,5", "2", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"},
        {TMethod::Bisection, "0", "1", "0,001", "x*x-0,6", "", ""},
        {TMethod::Iteration, "2", "", "0,001", "(lg(x)+3)^(1/2)", "", ""},
        {TMethod::Secant, "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "", ""},
        {TMethod::Combined, "1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"},
    };
    const char* const names[] = {"chord", "tangent", "bisection", "iteration", "secant", "combined"};
    for (int m = 0; m < 6; ++m) {
        std::printf("%s", names[m]);
        for (int run = 0; run < runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            TSession session;
            session.Start(defaults[m]);
            // The tangent's choice of x(0), then the steps until the end.
            for (int step = 0; step < 1000; ++step) {
                TJson json;
                session.Write(json);
                if (json.Text().find("\"next\":false") != std::string::npos)
                    break;
                session.Next();
            }
            const auto took = std::chrono::steady_clock::now() - start;
            std::printf(" %.1f", std::chrono::duration<double, std::micro>(took).count());
        }
        std::printf("\n");
    }
    return 0;
}
