// CalcExpr on arbitrary texts and values of x. It returns a finite number or
// raises one of the program's four faults, shows at most one refusal, and never
// writes outside its table (AddressSanitizer and the bounds checks watch the
// rest). Input: the text, then optionally a zero byte and up to eight bytes of x
// (see ReadDouble); without them x is 2.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "fuzz/FuzzChecks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

int Refusals = 0;

bool IsFloatingPointFault(const std::string& message) {
    return message == "Floating point division by zero" ||
           message == "Invalid floating point operation" || message == "Floating point overflow";
}

// The conversion error names the number run that failed: digits and at least
// two commas, as they stand in the text.
bool IsNumberRunFault(const std::string& message, const std::string& text) {
    const std::size_t quote = message.rfind('\'');
    if (quote == std::string::npos || quote == 0)
        return false;
    const std::string run = message.substr(1, quote - 1);
    const bool digitsAndCommas = std::all_of(
        run.begin(), run.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; });
    return message == ConversionFaultText(run) && digitsAndCommas &&
           std::count(run.begin(), run.end(), ',') >= 2 && text.find(run) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDialogHandler([](const DialogRequest& request) {
        Require(request.Kind == DialogKind::ErrorDialog && request.Text == CrookedExpression,
                "the evaluator showed a dialog other than its refusal", request.Text);
        ++Refusals;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* end = data + size;
    const std::uint8_t* zero = std::find(data, end, 0);
    const std::string text(data, zero);
    double x = 2;
    if (zero != end && !ReadDouble(zero + 1, static_cast<std::size_t>(end - zero - 1), x))
        return 0;
    const std::string input = "text \"" + text + "\", x = " + Show(x);

    Refusals = 0;
    try {
        const double value = CalcExpr(text, x);
        Require(std::isfinite(value), "CalcExpr returned an infinity or a NaN", input);
    } catch (const EFault& fault) {
        Require(IsFloatingPointFault(fault.what()) || IsNumberRunFault(fault.what(), text),
                "CalcExpr raised a fault with a text the program does not define",
                input + ": " + fault.what());
    } catch (const std::exception& error) {
        Fail("CalcExpr raised something other than the program's faults",
             input + ": " + error.what());
    }
    Require(Refusals <= 1, "one evaluation showed the refusal more than once", input);
    Require(Cells[0].Kind == ckEmpty && Cells[0].Value == 0, "the unused cell 0 was written",
            input);
    return 0;
}
