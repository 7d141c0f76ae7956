/*
 * The solution is marked line by line. The text is read in the judge's columns, then each line is
 * passed to the judge's Judge and then its Take, which makes that line's numbers the basis of the
 * next step. Two conditions stop normal judging: a stop test that ends the solution, or a fault in
 * Take. Lines after either one are marked without being judged. The ending verdict and slip count
 * are then worked out, and ResultText formats the whole result.
 */
#include "marking/SolutionCheck.h"

#include "faults/Faults.h"
#include "texts/Words.h"

#include <cstddef>

// Texts are returned untranslated; ResultText passes them through Tr. Unchecked falls through to
// the last return.
const char* MarkText(TMark mark) {
    switch (mark) {
    case TMark::Right:
        return TR_NOOP("Checker", "верно");
    case TMark::Rounding:
        return TR_NOOP("Checker", "округлено иначе");
    case TMark::Slip:
        return TR_NOOP("Checker", "ошибка в вычислении");
    case TMark::WrongEnd:
        return TR_NOOP("Checker", "не тот конец");
    case TMark::WrongStart:
        return TR_NOOP("Checker", "не то x(0)");
    case TMark::WrongPoint:
        return TR_NOOP("Checker", "не та точка");
    case TMark::Late:
        return TR_NOOP("Checker", "остановлено поздно");
    case TMark::Fault:
        return TR_NOOP("Checker", "шаг не вычисляется");
    case TMark::Unchecked:
        break;
    }
    return TR_NOOP("Checker", "не проверяется");
}

std::string TJudge::StepName(int n, const TWrittenLine& line) const {
    // at throws when a line has no numbers.
    return "x(" + std::to_string(n) + ") = " + line.Numbers.at(0).Text;
}

TCheckResult CheckSolution(TJudge& judge, const std::string& text) {
    TCheckResult result;
    const TWrittenLines written = ReadWrittenLines(text, judge.Columns());
    if (!written.Error.empty()) {
        // A read error returns only Error, with no lines and zero slips.
        result.Error = written.Error;
        return result;
    }
    std::optional<TStopTest> stop;
    std::optional<int> endedAt; // the step whose numbers end the solution
    std::string endText;
    std::string broken; // why the lines from here on cannot be judged
    // Step numbers start at the judge's FirstStep; for example, the secant judge starts at 2.
    int step = judge.FirstStep();
    for (const TWrittenLine& line : written.Lines) {
        TLineVerdict verdict{step, judge.StepName(step, line), TMark::Right, {}};
        if (endedAt) {
            const bool first = step == *endedAt + 1;
            // Only the first line after the ending step is Late; later ones are Unchecked, and the
            // judge is not called for any of them.
            verdict.Mark = first ? TMark::Late : TMark::Unchecked;
            verdict.Reason = first ? Fill(Tr("Checker", "решение закончилось на шаге %1: %2"),
                                          {std::to_string(*endedAt), endText})
                                   : Tr("Checker", "после конца решения");
        } else if (!broken.empty()) {
            // After a Take fault the judge's state is no longer valid, so every later line is
            // marked Unchecked.
            verdict.Mark = TMark::Unchecked;
            verdict.Reason = broken;
        } else {
            try {
                // Judge runs before Take because it needs the state left by the previous line.
                const TJudgement judgement = judge.Judge(step, line);
                verdict.Mark = judgement.Mark;
                verdict.Reason = judgement.Reason;
            } catch (const EFault& fault) {
                // A fault in Judge marks this line only; Take still runs, so the chain continues
                // from the student's numbers.
                verdict.Mark = TMark::Fault;
                verdict.Reason =
                    Fill(Tr("Checker", "программа не может сделать этот шаг из ваших чисел: %1"),
                         {fault.Message()});
            }
            try {
                stop = judge.Take(step, line);
                if (stop && stop->Ends) {
                    // endedAt is set only once: after it is set, Judge and Take are no longer
                    // called.
                    endedAt = step;
                    endText = stop->Text;
                }
            } catch (const EFault& fault) {
                // Clears the last test so the ending message does not quote a stale one.
                stop.reset();
                broken = Fill(Tr("Checker", "из шага %1 программа не может продолжить: %2"),
                              {std::to_string(step), fault.Message()});
            }
        }
        // Rounding, Late and Fault marks all count as slips; Unchecked does not.
        if (verdict.Mark != TMark::Right && verdict.Mark != TMark::Unchecked)
            ++result.Slips;
        result.Lines.push_back(std::move(verdict));
        ++step;
    }
    const int last = step - 1;
    if (endedAt && *endedAt == last) {
        result.EndingRight = true;
        result.Ending = Fill(Tr("Checker", "Конец решения верно: %1."), {endText});
    } else if (endedAt) {
        result.Ending =
            Fill(Tr("Checker", "Остановлено поздно: решение заканчивается на шаге %1: %2."),
                 {std::to_string(*endedAt), endText});
    } else if (!broken.empty()) {
        result.Ending = Fill(Tr("Checker", "Конец решения не проверить: %1."), {broken});
    } else {
        // Stopping early adds one slip. With no lines, last is FirstStep − 1 and stop is empty, so
        // the second message is used.
        ++result.Slips;
        result.Ending =
            stop ? Fill(Tr("Checker", "Остановлено рано: %1 — нужен ещё шаг."), {stop->Text})
                 : Fill(Tr("Checker",
                           "Остановлено рано: на шаге %1 проверки конца ещё нет — нужен ещё шаг."),
                        {std::to_string(last)});
    }
    return result;
}

std::string ResultText(const TCheckResult& result) {
    if (!result.Error.empty())
        return result.Error + "\n";
    std::string text;
    for (const TLineVerdict& line : result.Lines) {
        text += line.Name + " — " + Tr("Checker", MarkText(line.Mark));
        if (!line.Reason.empty())
            text += ": " + line.Reason;
        text += "\n";
    }
    text += result.Ending + "\n";
    // The step count includes the Late and Unchecked lines.
    const long long steps = static_cast<long long>(result.Lines.size());
    text += result.Slips == 0
                ? Fill(Tr("Checker", "Итог: всё верно, шагов — %1."), {std::to_string(steps)})
                : Fill(Tr("Checker", "Итог: ошибок — %1, шагов — %2."),
                       {std::to_string(result.Slips), std::to_string(steps)});
    text += "\n";
    return text;
}
