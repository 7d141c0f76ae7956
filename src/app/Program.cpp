#include "app/Program.h"

#include "checkview/SolutionCheckWindow.h"
#include "compareview/CompareWindow.h"
#include "derivefill/DerivativeFill.h"
#include "fieldcheck/FieldChecks.h"
#include "help/Help.h"
#include "language/LanguageSwitch.h"
#include "graph/Graphs.h"
#include "main/MainWindow.h"
#include "methods/ChordWindow.h"
#include "methods/TangentStartWindow.h"
#include "methods/TangentWindow.h"
#include "methods/BisectionWindow.h"
#include "methods/IterationWindow.h"
#include "methods/SecantWindow.h"
#include "methods/CombinedWindow.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "search/FunctionTableWindow.h"
#include "search/IntervalSearchWindow.h"
#include "solution/SolutionRecords.h"
#include "texts/Words.h"
#include "theoryview/TheoryViews.h"
#include "variantsview/VariantsWindow.h"

#include <QCoreApplication>

const QString ApplicationTitleText =
    QStringLiteral(TR_NOOP("Forms", "Методы приближенного вычисления"));

void CreateProgram(const QString& language) {
    SetupPlatform(ApplicationTitleText);
    // The core's texts are translated as the windows' are; a text without a
    // translation, and every text in Russian, comes back as it is.
    SetTranslate([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
    SetLanguage(language);
    Form1 = new TForm1;
    Form2 = new TForm2;
    Get_ab = new TGet_ab;
    MetodKas = new TMetodKas;
    MetodKas2 = new TMetodKas2;
    MetodDel = new TMetodDel;
    MetodIter = new TMetodIter;
    SetAB = new TSetAB;
    MetodSek = new TMetodSek;
    MetodKomb = new TMetodKomb;
    AttachSolutionRecords();
    AttachTextChecks();
    AttachHelp();
    AttachGraphs();
    AttachTheoryViews();
    AttachDerivativeFill();
    AttachVariants();
    AttachCompare();
    AttachLanguageSwitch();
    AttachSolutionChecks();
}
