/*
 * Grades a written solution against a judge, line by line. Each line is numbered as a step,
 * judged, then passed to the judge's Take, which follows the student's numbers and may report a
 * stop test. Once a stop test ends the solution, or Take faults, later lines are no longer judged.
 * CheckSolution gathers the verdicts, the slips and an ending sentence, which ResultText prints.
 */
#include "checker/SolutionCheck.h"

#include "platform/Faults.h"

#include <cstddef>

// Unchecked, and any mark without a case of its own, falls through to the text after the switch.
const char* MarkText(TMark mark) {
    switch (mark) {
    case TMark::Right:
        return "верно";
    case TMark::Rounding:
        return "округлено иначе";
    case TMark::Slip:
        return "ошибка в вычислении";
    case TMark::WrongEnd:
        return "не тот конец";
    case TMark::WrongStart:
        return "не то x(0)";
    case TMark::WrongPoint:
        return "не та точка";
    case TMark::Late:
        return "остановлено поздно";
    case TMark::Fault:
        return "шаг не вычисляется";
    case TMark::Unchecked:
        break;
    }
    return "не проверяется";
}

// at(0) throws std::out_of_range on a line without numbers; the line's first number is shown as
// x(n).
std::string TJudge::StepName(int n, const TWrittenLine& line) const {
    return "x(" + std::to_string(n) + ") = " + line.Numbers.at(0).Text;
}

TCheckResult CheckSolution(TJudge& judge, const std::string& text) {
    TCheckResult result;
    const TWrittenLines written = ReadWrittenLines(text, judge.Columns());
    if (!written.Error.empty()) {
        result.Error = written.Error;
        return result;
    }
    std::optional<TStopTest> stop;
    std::optional<int> endedAt; // the step whose numbers end the solution
    std::string endText;
    std::string broken; // why the lines from here on cannot be judged
    int step = judge.FirstStep();
    for (const TWrittenLine& line : written.Lines) {
        TLineVerdict verdict{step, judge.StepName(step, line), TMark::Right, {}};
        // Only the line right after the ending step is Late; every later one is Unchecked, so a
        // too long solution costs one slip. Example: first step 1, end at step 3, five lines: step
        // 4 is Late, step 5 is Unchecked.
        if (endedAt) {
            const bool first = step == *endedAt + 1;
            verdict.Mark = first ? TMark::Late : TMark::Unchecked;
            verdict.Reason =
                first ? "решение закончилось на шаге " + std::to_string(*endedAt) + ": " + endText
                      : "после конца решения";
        } else if (!broken.empty()) {
            verdict.Mark = TMark::Unchecked;
            verdict.Reason = broken;
        } else {
            // A fault while judging marks only this line; Take still runs below, so the following
            // lines can still be judged.
            try {
                const TJudgement judgement = judge.Judge(step, line);
                verdict.Mark = judgement.Mark;
                verdict.Reason = judgement.Reason;
            } catch (const EFault& fault) {
                verdict.Mark = TMark::Fault;
                verdict.Reason =
                    "программа не может сделать этот шаг из ваших чисел: " + fault.Message();
            }
            // A fault in Take sets broken, and from then on every line becomes Unchecked with that
            // reason.
            try {
                stop = judge.Take(step, line);
                if (stop && stop->Ends) {
                    endedAt = step;
                    endText = stop->Text;
                }
            } catch (const EFault& fault) {
                stop.reset();
                broken = "из шага " + std::to_string(step) +
                         " программа не может продолжить: " + fault.Message();
            }
        }
        if (verdict.Mark != TMark::Right && verdict.Mark != TMark::Unchecked)
            ++result.Slips;
        result.Lines.push_back(std::move(verdict));
        ++step;
    }
    // With lines at steps 1 to 3, an end at step 3 gives the right ending and an end at step 2 the
    // late one.
    const int last = step - 1;
    if (endedAt && *endedAt == last) {
        result.EndingRight = true;
        result.Ending = "Конец решения верно: " + endText + ".";
    } else if (endedAt) {
        result.Ending = "Остановлено поздно: решение заканчивается на шаге " +
                        std::to_string(*endedAt) + ": " + endText + ".";
    } else if (!broken.empty()) {
        result.Ending = "Конец решения не проверить: " + broken + ".";
    } else {
        // No stop test ended the solution, so stopping here counts as one more slip; the text
        // quotes the last line's stop test when Take returned one.
        ++result.Slips;
        result.Ending = stop ? "Остановлено рано: " + stop->Text + " — нужен ещё шаг."
                             : "Остановлено рано: на шаге " + std::to_string(last) +
                                   " проверки конца ещё нет — нужен ещё шаг.";
    }
    return result;
}

std::string ResultText(const TCheckResult& result) {
    if (!result.Error.empty())
        return result.Error + "\n";
    std::string text;
    for (const TLineVerdict& line : result.Lines) {
        text += line.Name + " — " + MarkText(line.Mark);
        if (!line.Reason.empty())
            text += ": " + line.Reason;
        text += "\n";
    }
    text += result.Ending + "\n";
    const long long steps = static_cast<long long>(result.Lines.size());
    text += result.Slips == 0 ? "Итог: всё верно, шагов — " + std::to_string(steps) + ".\n"
                              : "Итог: ошибок — " + std::to_string(result.Slips) + ", шагов — " +
                                    std::to_string(steps) + ".\n";
    return text;
}
