#pragma once
// Exercise variants for a group of students: equations of a chosen kind in the
// program's own language, each with an interval (x(0) and g(x) for the simple
// iteration) on which its method applies, and the answer key the program's own
// steps give. The same request and seed give the same set on every machine.
// Everything evaluates in tables of its own: nothing here touches the
// program's cell table, its shared values or a box.

#include "solve/WholeSolution.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TVariantKind {
    Polynomial,    // a polynomial of degree 3 or 4
    Logarithmic,   // with lg or ln
    Trigonometric, // with sin or cos
};

struct TVariantRequest {
    std::vector<TMethod> Methods; // the variants take them in turn
    int Count = 30;               // 1 to 200
    TVariantKind Kind = TVariantKind::Polynomial;
    std::string E = "0,001"; // the tolerance, as typed
    std::uint32_t Seed = 1;
};

struct TVariant {
    int Number = 0;        // counted from 1
    TSolveRequest Request; // the method's page as it is filled to solve it
    std::string F;         // the equation f(x) = 0 (for the iteration too)
    double M1 = 0, Q = 0;  // the iteration: max|f'| on [a; b] and q = max|g'(x)|
    std::string A, B;      // the interval with the root (also the iteration's)
    std::string Root;      // the key: the root as the method's window shows it
    int Steps = 0;         // the key: the steps the window takes
};

struct TVariantSet {
    std::vector<TVariant> Variants;
    // How many were asked for; fewer are made when the kind has too few
    // different equations that suit the method.
    int Asked = 0;
};

// Why fewer variants than asked were made, in the language on view; empty
// when none is missing.
std::string Shortfall(const TVariantSet& set);

// The variants of `request`: each has exactly one root in [a; b], f(a)·f(b) < 0,
// f' and f'' keep their sign there, q < 1 for the iteration's g, and its key
// from a whole solution; no two alike.
TVariantSet MakeVariants(const TVariantRequest& request);

// The method's name as its page is titled: "Метод хорд", in the language on view.
std::string MethodTitle(TMethod method);

// λ = 1/M1 to two significant digits, rounded toward 0, so that λ·|f'| ≤ 1:
// the iteration's g(x) = x − λ·f(x) for a function with max|f'| = M1.
std::string LambdaText(double m1);

// The task of one variant in one line, in the language on view; the equation
// stays in the program's expression language.
std::string TaskText(const TVariant& variant);
