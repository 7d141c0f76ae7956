/*
 * Defines the shared solve state and forwards requests to the single installed source; Request and
 * FunctionText need SetRequestSource called first.
 */
#include "sharedvalues/SharedValues.h"

TSolveState Shared;

namespace {
TRequestSource* source = nullptr;
} // namespace

void SetRequestSource(TRequestSource* newSource) {
    source = newSource;
}

TRequestSource& Request() {
    return *source;
}

std::string FunctionText(TMethod page, TFunctionPart part) {
    return source->FunctionText(page, part);
}
