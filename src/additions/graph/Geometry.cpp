/*
 * Holds what every method's geometry shares: the start of a solution, an empty picture fitted to a
 * range, the note for a step that failed, and the standard mark groups for approximations, the
 * tolerance band and the root.
 */
#include "graph/Geometry.h"

#include "faults/Dialogs.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/StepWindow.h"

#include <QCoreApplication>

void TGeometry::Restart(const QString& function) {
    function_ = function;
    // The tolerance is read from the shared Eps when the solution starts, so every later step
    // draws its band with that value.
    eps_ = Eps;
}

TGraphPicture TGeometry::Curve(const QString& name, double from, double to) const {
    TGraphPicture picture;
    picture.Function = function_;
    picture.FunctionName = name;
    picture.From = from;
    picture.To = to;
    return picture;
}

TGraphPicture StepPicture(const TGeometry& geometry, const QString& fault) {
    TGraphPicture picture = geometry.Picture();
    // An empty fault leaves the note empty. Otherwise the fault is worded by DefaultErrorBoxText
    // and shown on the graph rather than in a dialog.
    if (!fault.isEmpty())
        picture.Note = QCoreApplication::translate("Graph", "Вычисление прервано: %1")
                           .arg(QString::fromStdString(DefaultErrorBoxText(fault.toStdString())));
    return picture;
}

QString ApproximationName(int n) {
    return "x" + StepText(n);
}

TGraphBand ToleranceBand(double x, double eps, int n) {
    // Marked thin, so the view leaves the band out while it is only a few pixels wide. With eps =
    // 0.01 around 1.5, it spans [1.49; 1.51].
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

void AddApproximations(TGraphPicture& picture, const TGraphMarks& earlier, QPointF newest, int n,
                       bool end, const QString& root) {
    // Earlier marks are appended first, so the current mark and its label lie on top of them.
    picture.Marks << earlier << CurrentMark(newest, n);
    if (!end)
        return;
    // The root mark comes last and is larger, at the newest approximation, so it covers the
    // current mark.
    TGraphMarks marks;
    marks.Color = GraphColors::Root;
    marks.Size = 11;
    marks.Add(newest, root);
    picture.Marks << marks;
}
