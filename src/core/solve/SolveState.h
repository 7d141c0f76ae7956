#pragma once
// The values a solution is carried in: what the solve request fills and each
// step reads and advances. The program keeps one set of them (request/); a
// solution computed beside the windows keeps a private copy.

#include <cstdint>

struct TSolveState {
    double XFind = 0;        // the x of the evaluation at one point
    double ValA = 0;         // the end a; on the iteration page the current approximation
    double ValB = 0;         // the end b
    double Eps = 0;          // the tolerance e, never rounded
    double XPrev = 0;        // the chord method's previous approximation
    double XCur = 0;         // the tangent method's current approximation
    std::int32_t StepNo = 0; // the number of the current step
    std::uint8_t Digits = 0; // the places of the tolerance text
};
