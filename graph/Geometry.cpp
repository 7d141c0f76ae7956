/*
 * Helpers the method graphs share: reading a shown number through the program's own conversion,
 * capturing part of a label, and building the tolerance band and the marks for earlier, current
 * and root approximations.
 */
#include "graph/Geometry.h"

#include "methods/StepWindow.h"
#include "texts/NumberTexts.h"

#include <QLabel>
#include <QRegularExpression>

#include <exception>

std::optional<double> ShownNumber(const QString& text) {
    // Blank text gives no number without attempting a conversion.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        return ConvertNumber(text.toStdString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString Captured(const QLabel* label, const QString& pattern, int group) {
    const QRegularExpression expression(pattern);
    // Without a match the capture is empty, which ShownNumber turns into no number.
    return expression.match(label->text()).captured(group);
}

QString ApproximationName(int n) {
    return "x" + StepText(n);
}

TGraphBand ToleranceBand(double x, double eps, int n) {
    // The band spans x ± eps: x = 1.5, eps = 0.01 gives 1.49 to 1.51.
    return {x - eps, x + eps, ApproximationName(n) + " ± " + ToleranceSign, GraphColors::Tolerance,
            true};
}

TGraphMarks EarlierMarks() {
    TGraphMarks marks;
    marks.Color = GraphColors::Earlier;
    marks.Size = 7;
    return marks;
}

TGraphMarks CurrentMark(QPointF at, int n) {
    TGraphMarks marks;
    marks.Color = GraphColors::Method;
    marks.Size = 10;
    marks.Add(at, ApproximationName(n));
    return marks;
}

TGraphMarks RootMark(QPointF at, const QString& text) {
    TGraphMarks marks;
    marks.Color = GraphColors::Root;
    marks.Size = 11;
    marks.Add(at, text);
    return marks;
}
