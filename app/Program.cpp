/*
 * Starts the program for main() and the tests: it sets the platform up under the title, creates
 * the eight window objects, and only after all of them exist attaches the solution records, text
 * checks, help and graphs.
 */
#include "app/Program.h"

#include "fieldcheck/FieldChecks.h"
#include "help/Help.h"
#include "graph/Graphs.h"
#include "main/Unit1.h"
#include "methods/Unit2.h"
#include "methods/Unit5.h"
#include "methods/Unit6.h"
#include "methods/Unit7.h"
#include "methods/Unit8.h"
#include "platform/QtPlatform.h"
#include "search/Unit3.h"
#include "search/Unit9.h"
#include "solution/SolutionRecords.h"

const QString ApplicationTitleText = QStringLiteral("Методы приближенного вычисления");

void CreateProgram() {
    SetupPlatform(ApplicationTitleText);
    // Form1 is made first, and main() shows it once this returns.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Get_ab = new TGet_ab;
    MetodKas = new TMetodKas;
    MetodKas2 = new TMetodKas2;
    MetodDel = new TMetodDel;
    MetodIter = new TMetodIter;
    SetAB = new TSetAB;
    AttachSolutionRecords();
    AttachTextChecks();
    AttachHelp();
    AttachGraphs();
}
