/*
 * Cuts a step's recorded rows into segments that every form of the record draws, and supplies the
 * translated lines that stand around the steps. Segments walks a row piece by piece. A fraction
 * keeps its numerator and denominator, and a raised piece with no base stands alone. A plain piece
 * collects the placed raised pieces right after it, and WithRaised splices them into its text,
 * with RoomTaken using up the blanks left for each one. GraphDrawn and LeftOutGraphs share
 * kDrawnGraphs, so the note about omitted graphs lands on the first step whose graph is left out.
 */
#include "record/SolutionPieces.h"

#include "graph/Graphs.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// Passed as GraphImage's scale: twice the panel's pixels.
constexpr qreal kGraphScale = 2;
// Steps with index 0 to 48 and the last step get graphs; see GraphDrawn.
constexpr qsizetype kDrawnGraphs = 50;

// How many of the blanks after `at` a raised text of `length` characters takes:
// the window left them as room for it. One blank stays before what follows,
// except before a closing bracket.
qsizetype RoomTaken(const QString& text, qsizetype at, qsizetype length) {
    qsizetype blanks = 0;
    // Counts the run of blanks that starts right at the insertion point.
    while (at + blanks < text.size() && text.at(at + blanks) == QLatin1Char(' '))
        ++blanks;
    if (blanks == 0)
        return 0;
    // Before a closing bracket every blank goes, so the raised text sits flush against it.
    if (at + blanks < text.size() && text.at(at + blanks) == QLatin1Char(')'))
        return blanks;
    // Otherwise one blank is kept. For example, three blanks before '=' and a one-character raised
    // text give min(1, 2) = 1, so two blanks remain.
    return std::min(length, blanks - 1);
}

QList<TSpan> WithRaised(const QString& text, QList<TRecordPiece> raised) {
    // A stable sort keeps raised pieces with the same place in their row order.
    std::stable_sort(raised.begin(), raised.end(),
                     [](const TRecordPiece& a, const TRecordPiece& b) { return a.At < b.At; });
    QList<TSpan> spans;
    qsizetype pos = 0;
    for (const TRecordPiece& piece : raised) {
        // Clamping moves a place that falls inside room already taken, or past the end, to pos or
        // to the text's end.
        const qsizetype at = std::clamp(piece.At, pos, text.size());
        if (at > pos)
            spans << TSpan{text.mid(pos, at - pos)};
        spans << TSpan{piece.Text, true};
        // pos skips the blanks the raised text took, so they are not emitted again.
        pos = at + RoomTaken(text, at, piece.Text.size());
    }
    if (pos < text.size())
        spans << TSpan{text.mid(pos)};
    return spans;
}

} // namespace

QList<TSegment> Segments(const TRecordRow& row) {
    QList<TSegment> segments;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const TRecordPiece& piece = row.at(i);
        TSegment segment;
        if (piece.Fraction) {
            segment.Fraction = true;
            segment.Over = piece.Text;
            segment.Under = piece.Under;
        } else if (piece.Raised) {
            // A raised number without a text piece before it stands on its own.
            segment.Spans << TSpan{piece.Text, true};
        } else {
            QList<TRecordPiece> raised;
            // Only raised pieces with a place (At >= 0) join this text. One with At = -1 stays for
            // the next pass of the loop, where it becomes its own segment.
            while (i + 1 < row.size() && row.at(i + 1).Raised && row.at(i + 1).At >= 0)
                raised << row.at(++i);
            segment.Spans = WithRaised(piece.Text, raised);
        }
        segments << segment;
    }
    return segments;
}

QString InputLine(const TInput& input) {
    return input.Name + " = " + input.Value;
}

QString PlacesLine(const TSolutionRecord& record) {
    return QCoreApplication::translate("Solution", "Знаков после запятой: %1").arg(record.Places);
}

QString DateLine(const TSolutionRecord& record) {
    return QCoreApplication::translate("Solution", "Дата: %1")
        .arg(record.Date.toString(kDateFormat));
}

QString StepTitle(const TRecordStep& step) {
    return step.Number == 0 ? QCoreApplication::translate("Solution", "Начальное приближение x(0)")
                            : QCoreApplication::translate("Solution", "Шаг %1").arg(step.Number);
}

QStringList MessageLines(const TRecordStep& step) {
    QStringList lines;
    for (qsizetype i = 0; i < step.Messages.size();) {
        qsizetype same = 1;
        // Only consecutive equal messages merge: A, A, B, A gives "A (×2)", "B", "A".
        while (i + same < step.Messages.size() && step.Messages.at(i + same) == step.Messages.at(i))
            ++same;
        QString line =
            QCoreApplication::translate("Solution", "Сообщение: %1").arg(step.Messages.at(i));
        if (same > 1)
            line += QStringLiteral(" (×%1)").arg(same);
        lines << line;
        // Jumps past the whole run just counted.
        i += same;
    }
    return lines;
}

QString FaultLine(const TRecordStep& step) {
    return QCoreApplication::translate("Solution", "Ошибка: %1").arg(step.Fault);
}

QString TableTitle() {
    return QCoreApplication::translate("Solution", "Таблица итераций");
}

QString Footer(const TSolutionRecord& record) {
    return record.Root.isEmpty()
               ? QCoreApplication::translate("Solution", "Решение не закончено.")
               : QCoreApplication::translate("Solution", "Ответ: %1").arg(record.Root);
}

// With kDrawnGraphs = 50 and 60 steps, indices 0 to 48 and 59 are drawn, and 49 to 58 are not.
bool GraphDrawn(qsizetype index, qsizetype count) {
    return index < kDrawnGraphs - 1 || index == count - 1;
}

QString LeftOutGraphs(const TSolutionRecord& record, qsizetype index) {
    const qsizetype count = record.Steps.size();
    // The note stands only at index 49, and only when that index is not the last step. With
    // exactly 50 steps, index 49 is drawn and no note appears.
    if (index != kDrawnGraphs - 1 || GraphDrawn(index, count))
        return {};
    // Names the first and last omitted steps by their recorded Number, which can differ from the
    // index when a choice step 0 comes first.
    return QCoreApplication::translate("Solution", "Графики шагов с %1-го по %2-й не показаны: "
                                                   "их слишком много для одного файла.")
        .arg(record.Steps.at(index).Number)
        .arg(record.Steps.at(count - 2).Number);
}

QImage StepGraph(const TRecordStep& step) {
    return GraphImage(step.Graph, kGraphSize, kGraphScale);
}

QString GraphTitle(const TRecordStep& step) {
    return QCoreApplication::translate("Solution", "График: %1").arg(StepTitle(step));
}
