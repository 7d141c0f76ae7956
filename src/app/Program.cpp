/*
 * Builds the program at start. It sets up the platform with its title, then installs a hook that
 * sends the core's texts through Qt's translator, then sets the language. Next it creates the
 * windows, the main window first, and last hooks the additions onto them.
 */
#include "app/Program.h"

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "compareview/CompareWindow.h"
#include "derivefill/DerivativeFill.h"
#include "fieldhints/FieldChecks.h"
#include "graph/Graphs.h"
#include "help/Help.h"
#include "languageswitch/LanguageSwitch.h"
#include "mainwindow/MainWindow.h"
#include "markingview/SolutionCheckWindow.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "record/SolutionRecords.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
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
        // The translated Qt text is handed to the core as a UTF-8 std::string.
        return QCoreApplication::translate(context, text).toStdString();
    });
    // The translation hook and the language are set before any window is created.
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
    // The Attach calls come only after every window exists: AttachVariants, for one, puts its
    // button into the main window's strip.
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
