/*
 * Holds the main window: six method pages in a tab notebook, whose fields are gathered into pages_
 * with one row per method. Other windows reach it through the request interface: the current page,
 * a page's function texts, writing an interval, and the solve. BitBtn1Click reads the current
 * page's a, b and e into the shared ValA, ValB and Eps, checks the signs where the method needs
 * it, sets Digits and StepNo, then opens that method's step window. The other buttons open the
 * function table and the interval search, or evaluate f at one x.
 */
#include "mainwindow/MainWindow.h"

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "solve/WholeSolution.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "texts/Filters.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <QTabBar>

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

// The tolerance label text: the secant and combined pages get it when they are built, the other
// four from FormCreate.
const QString kTolerance = QStringLiteral("\u20AC =");

// The client area's width as designed, for the four given pages' titles.
constexpr int kGivenWidth = 480;

std::string Std(const QString& text) {
    return text.toStdString();
}

} // namespace

TForm1::TForm1() {
    setWindowTitle(TR_NOOP("Forms", ".:Qor:. Методы приближенного вычисления"));
    SetClientSize(kGivenWidth, 327, true);

    GroupBox1 = new TGroupBox(this, 0, 228, 481, 97);
    BitBtn1 = new TBitBtn(this, 344, 184, 137, 49, TR_NOOP("Forms", "%РЕШИТЬ%"));
    SetFontStyle(BitBtn1, 19, true, QColor(0, 0, 128));
    Button1 = new TButton(this, 8, 288, 209, 25, TR_NOOP("Forms", "Поиск всех значений f(x)"));
    TabbedNotebook1 = new TTabbedNotebook(this, 0, 0, 481, 185);
    QFont tabFont = TabbedNotebook1->tabBar()->font();
    tabFont.setPixelSize(11);
    TabbedNotebook1->tabBar()->setFont(tabFont);
    BitBtn2 = new TBitBtn(this, 0, 184, 345, 49, TR_NOOP("Forms", "Найти a = , b =    и    %РЕШИТЬ%"));
    SetFontStyle(BitBtn2, 21, true, QColor(255, 0, 0));

    Label5 = new TLabel(GroupBox1, 24, 25, "x =");
    Label6 = new TLabel(GroupBox1, 264, 24, "...");
    Label1 = new TLabel(GroupBox1, 216, 24, "f(x) =");
    Label23 = new TLabel(GroupBox1, 224, 56, TR_NOOP("Forms", "Учебная программа"));
    SetFontStyle(Label23, 13, true);
    Label24 = new TLabel(GroupBox1, 368, 58, TR_NOOP("Forms", "версия 1.0"));
    SetFontStyle(Label24, 12, true);
    Label25 = new TLabel(GroupBox1, 224, 72, TR_NOOP("Forms", "Вопросы - на кафедру"));
    SetFontStyle(Label25, 19, true);
    // The credit labels are shown disabled.
    for (TLabel* credit : {Label23, Label24, Label25})
        credit->setEnabled(false);
    // The x at which Button2 evaluates the current page's f.
    Edit4 = NumberField(GroupBox1, 56, 21, 73, "0");
    Button2 = new TButton(GroupBox1, 136, 23, 75, 25, TR_NOOP("Forms", "Найти"));

    // Pages must be added in this order: CurrentPage maps a tab index through AllMethods, and
    // pages_ is indexed by the method's value, so tabs, AllMethods and pages_ rows have to agree.
    CreatePage0(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Метод хорд")));
    CreatePage1(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Метод касательных")));
    CreatePage2(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Метод половинного деления")));
    CreatePage3(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Метод итераций")));
    CreatePage4(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Метод секущих")));
    CreatePage5(TabbedNotebook1->AddPage(TR_NOOP("Forms", "Комбинированный метод")));
    // Each row lists the page's a, b, e, f, f' and f'' fields, with nullptr where the page has
    // none: the iteration page has no b, and only the tangent and combined pages have derivatives.
    pages_ = {{{Edit1, Edit2, Edit5, Edit3, nullptr, nullptr},
               {Edit11, Edit12, Edit13, Edit7, Edit8, Edit6},
               {Edit9, Edit10, Edit14, Edit15, nullptr, nullptr},
               {Edit16, nullptr, Edit17, Edit18, nullptr, nullptr},
               {Edit19, Edit20, Edit21, Edit22, nullptr, nullptr},
               {Edit23, Edit24, Edit25, Edit26, Edit27, Edit28}}};
    FitTabs();
    // Fitted again whenever the titles change, since new titles can need a different width.
    connect(TabbedNotebook1, &TTabbedNotebook::TitlesChanged, this, &TForm1::FitTabs);
    SetTabOrder();
    SetRequestSource(this);

    Bind(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Bind(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Bind(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    Bind(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    // The tab change goes through RunHandler, as FormCreate does.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this](int index) { RunHandler([this, index] { TabbedNotebook1Change(index); }); });

    RunHandler([this] { FormCreate(); });
}

TEdit* TForm1::NumberField(QWidget* page, int left, int top, int width, const QString& text) {
    auto* field = new TEdit(page, left, top, width, 28, text);
    // Every number field filters its keys through Edit16KeyPress, and every formula field through
    // Edit18KeyPress, whichever field it is.
    field->OnKeyPress = [this](QObject* sender, QChar& key) { Edit16KeyPress(sender, key); };
    return field;
}

TEdit* TForm1::FormulaField(QWidget* page, int left, int top, int width, const QString& text) {
    auto* field = new TEdit(page, left, top, width, 28, text);
    field->OnKeyPress = [this](QObject* sender, QChar& key) { Edit18KeyPress(sender, key); };
    return field;
}

void TForm1::CreatePage0(QWidget* page) {
    Label9 = new TLabel(page, 16, 16, "a =");
    Edit1 = NumberField(page, 48, 12, 49, "1,5");
    Label10 = new TLabel(page, 120, 16, "b =");
    Edit2 = NumberField(page, 152, 12, 49, "2");
    Label7 = new TLabel(page, 232, 16, "e=");
    Edit5 = NumberField(page, 264, 12, 57, "0,001");
    Label12 = new TLabel(page, 16, 56, TR_NOOP("Forms", "Уравнение функции   f(x) ="));
    Edit3 = FormulaField(page, 224, 52, 241, "x^3-2*x^2+3*x-5");
}

void TForm1::CreatePage1(QWidget* page) {
    Label13 = new TLabel(page, 16, 16, "a =");
    Edit11 = NumberField(page, 48, 12, 49, "1,5");
    Label14 = new TLabel(page, 120, 16, "b =");
    Edit12 = NumberField(page, 152, 12, 49, "2");
    Label15 = new TLabel(page, 232, 16, "e =");
    Edit13 = NumberField(page, 264, 12, 57, "0,001");
    Label16 = new TLabel(page, 16, 56, TR_NOOP("Forms", "Уравнение функции   f(x) ="));
    Edit7 = FormulaField(page, 224, 52, 241, "lg(x)-x*x+3");
    Label2 = new TLabel(page, 16, 88, TR_NOOP("Forms", "Производная  f'(x) ="));
    Edit8 = FormulaField(page, 224, 84, 241, "ln(10)/x-2*x");
    Label3 = new TLabel(page, 16, 120, TR_NOOP("Forms", "Вторая производная f''(x) ="));
    Edit6 = FormulaField(page, 224, 116, 241, "0-ln(10)/x*x-2");
}

void TForm1::CreatePage2(QWidget* page) {
    Label4 = new TLabel(page, 16, 16, "a =");
    Edit9 = NumberField(page, 48, 12, 49, "0");
    Label8 = new TLabel(page, 120, 16, "b =");
    Edit10 = NumberField(page, 152, 12, 49, "1");
    Label11 = new TLabel(page, 232, 16, "e =");
    Edit14 = NumberField(page, 264, 12, 57, "0,001");
    Label17 = new TLabel(page, 16, 56, TR_NOOP("Forms", "Уравнение функции   f(x) ="));
    Edit15 = FormulaField(page, 224, 52, 241, "x*x-0,6");
}

void TForm1::CreatePage3(QWidget* page) {
    Label18 = new TLabel(page, 16, 16, "x   =");
    Label19 = new TLabel(page, 23, 12, "(0)");
    SetFontStyle(Label19, 11);
    // On the iteration page the a field holds x(0), and the formula field holds g(x) for x = g(x).
    Edit16 = NumberField(page, 48, 12, 49, "2");
    Label20 = new TLabel(page, 128, 16, "e =");
    Edit17 = NumberField(page, 152, 12, 65, "0,001");
    Label21 = new TLabel(page, 8, 56, TR_NOOP("Forms", "Уравнение в виде"));
    Label22 = new TLabel(page, 152, 54, "x =");
    SetFontStyle(Label22, 19, true);
    Edit18 = FormulaField(page, 184, 52, 265, "(lg(x)+3)^(1/2)");
}

// The secant page: the two starting values where the chord page has its ends.
void TForm1::CreatePage4(QWidget* page) {
    Label26 = new TLabel(page, 16, 16, "x   =");
    Label27 = new TLabel(page, 23, 12, "(0)");
    SetFontStyle(Label27, 11);
    Edit19 = NumberField(page, 48, 12, 49, "1,5");
    Label28 = new TLabel(page, 120, 16, "x   =");
    Label29 = new TLabel(page, 127, 12, "(1)");
    SetFontStyle(Label29, 11);
    Edit20 = NumberField(page, 152, 12, 49, "2");
    Label30 = new TLabel(page, 232, 16, kTolerance);
    Edit21 = NumberField(page, 264, 12, 57, "0,001");
    Label31 = new TLabel(page, 16, 56, TR_NOOP("Forms", "Уравнение функции   f(x) ="));
    Edit22 = FormulaField(page, 224, 52, 241, "x^3-2*x^2+3*x-5");
}

// The combined method's page, laid out as the tangent page.
void TForm1::CreatePage5(QWidget* page) {
    Label32 = new TLabel(page, 16, 16, "a =");
    Edit23 = NumberField(page, 48, 12, 49, "1,5");
    Label33 = new TLabel(page, 120, 16, "b =");
    Edit24 = NumberField(page, 152, 12, 49, "2");
    Label34 = new TLabel(page, 232, 16, kTolerance);
    Edit25 = NumberField(page, 264, 12, 57, "0,001");
    Label35 = new TLabel(page, 16, 56, TR_NOOP("Forms", "Уравнение функции   f(x) ="));
    Edit26 = FormulaField(page, 224, 52, 241, "x^3-2*x^2+3*x-5");
    Label36 = new TLabel(page, 16, 88, TR_NOOP("Forms", "Производная  f'(x) ="));
    Edit27 = FormulaField(page, 224, 84, 241, "3*x^2-4*x+3");
    Label37 = new TLabel(page, 16, 120, TR_NOOP("Forms", "Вторая производная f''(x) ="));
    Edit28 = FormulaField(page, 224, 116, 241, "6*x-4");
}

// Six tabs in one row need more than the given width: the window, the page
// control and the group box below grow to the right by what they need; every
// control keeps its place.
void TForm1::FitTabs() {
    TabbedNotebook1->tabBar()->ensurePolished();
    // The page control is one pixel wider than the client area, which is never
    // narrower than designed.
    const int width = std::max(kGivenWidth, TabbedNotebook1->tabBar()->sizeHint().width()) + 1;
    const int grow = width - TabbedNotebook1->width();
    // Already at the needed width: nothing to resize.
    if (grow == 0)
        return;
    TabbedNotebook1->resize(width, TabbedNotebook1->height());
    GroupBox1->resize(GroupBox1->width() + grow, GroupBox1->height());
    SetClientSize(ClientArea().width() + grow, ClientArea().height(), true);
}

void TForm1::SetTabOrder() {
    const QList<QWidget*> chain = {TabbedNotebook1, Edit1,   Edit2,  Edit5,   Edit3,  Edit11,
                                   Edit12,          Edit13,  Edit7,  Edit6,   Edit8,  Edit9,
                                   Edit10,          Edit14,  Edit15, Edit16,  Edit17, Edit18,
                                   Edit19,          Edit20,  Edit21, Edit22,  Edit23, Edit24,
                                   Edit25,          Edit26,  Edit27, Edit28,  BitBtn1, Button1,
                                   Edit4,           Button2, BitBtn2};
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void TForm1::FormCreate() {
    // These four pages are built with "e =" labels, and FormCreate replaces their text with the
    // tolerance text.
    for (TLabel* label : {Label7, Label15, Label11, Label20})
        label->setText(kTolerance);
}

void TForm1::TabbedNotebook1Change(int NewTab) {
    // The tab index is mapped through AllMethods. The iteration page has no f, so both evaluating
    // buttons are disabled there.
    const bool evaluable = AllMethods[static_cast<std::size_t>(NewTab)] != TMethod::Iteration;
    Button2->setEnabled(evaluable);
    Button1->setEnabled(evaluable);
}

void TForm1::Edit16KeyPress(QObject*, QChar& Key) {
    // The filter's result replaces the typed key.
    Key = QChar(static_cast<char16_t>(NumberFilter(Key.unicode())));
}

void TForm1::Edit18KeyPress(QObject*, QChar& Key) {
    Key = QChar(static_cast<char16_t>(FormulaFilter(Key.unicode())));
}

double TForm1::GetFunc(double x) {
    // Always reads the chord page's f field.
    return CalcExpr(Std(Edit3->text()), x);
}

void TForm1::Button2Click() {
    // XFind is stored even on the iteration page, before the early return.
    XFind = ConvertNumber(Std(Edit4->text()));
    const TMethod page = CurrentPage();
    // The iteration page has g of x = g(x) and no f, so nothing is evaluated
    // there (the function table lists the chord page's f on it, the interval
    // search g(x) − x).
    if (page == TMethod::Iteration)
        return;
    // Both branches read the page's f field, since Edit3 is the chord page's f.
    const double value = page == TMethod::Chord
                             ? GetFunc(XFind)
                             : CalcExpr(FunctionText(page, TFunctionPart::F), XFind);
    Label6->setText(QString::fromStdString(GeneralNumberText(value)));
}

void TForm1::Button1Click() {
    Get_ab->ShowModal();
}

void TForm1::BitBtn2Click() {
    SetAB->ShowModal();
}

const TForm1::TPageFields& TForm1::Fields(TMethod page) const {
    // The method's enum value is the row index, so the order of pages_ must match the enum.
    return pages_[static_cast<std::size_t>(page)];
}

TMethod TForm1::CurrentPage() const {
    return AllMethods[static_cast<std::size_t>(TabbedNotebook1->currentIndex())];
}

std::string TForm1::FunctionText(TMethod page, TFunctionPart part) const {
    const TPageFields& fields = Fields(page);
    // Any part other than F and DF selects f''.
    const TEdit* field = part == TFunctionPart::F    ? fields.F
                         : part == TFunctionPart::DF ? fields.DF
                                                     : fields.D2F;
    // A page without the asked field, such as f' on the chord page, gives an empty text.
    return field ? Std(field->text()) : std::string();
}

void TForm1::WriteInterval(TMethod page, const std::string& a, const std::string& b) {
    const TPageFields& fields = Fields(page);
    // Every page has an a field. On the iteration page it takes the interval's a as x(0), and b is
    // dropped, since that page has no b field.
    fields.A->setText(QString::fromStdString(a));
    if (fields.B)
        fields.B->setText(QString::fromStdString(b));
}

void TForm1::Solve() {
    // Solving from another window acts as a press of the solve button.
    BitBtn1Click();
}

void TForm1::ReadField(const TEdit* field, double& value) {
    value = ConvertNumber(Std(field->text()));
}

bool TForm1::SignsDiffer(const QString& function) {
    return ::SignsDiffer(Std(function), ValA, ValB, ProgramEvaluation());
}

void TForm1::BitBtn1Click() {
    // StepNo restarts from 0 before any step window opens.
    StepNo = 0;
    const TMethod method = CurrentPage();
    const TPageFields& page = Fields(method);
    ReadField(page.A, ValA);
    // On the iteration page ValB keeps its earlier value.
    if (page.B)
        ReadField(page.B, ValB);
    ReadField(page.E, Eps);
    // ValA and ValB must be read first, because SignsDiffer checks the signs at those ends.
    if (ChecksSigns(method) && !SignsDiffer(page.F->text())) {
        ShowErrorDialog(Tr("Forms", WrongInterval));
        return;
    }
    // Digits follows the tolerance as typed, not its converted value.
    Digits = DigitsRule(Std(page.E->text()));
    switch (method) {
    case TMethod::Chord:
        // The chord window's button is enabled and its first step run before the window is shown.
        Form2->Button1->setEnabled(true);
        Form2->Button1Click();
        Form2->ShowModal();
        break;
    case TMethod::Tangent:
        MetodKas->ShowModal();
        break;
    case TMethod::Bisection:
        MetodDel->ShowModal();
        break;
    case TMethod::Iteration:
        MetodIter->ShowModal();
        break;
    case TMethod::Secant:
        MetodSek->ShowModal();
        break;
    case TMethod::Combined:
        MetodKomb->ShowModal();
        break;
    }
}
