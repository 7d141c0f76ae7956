#include "help/Help.h"

#include "main/MainWindow.h"
#include "methods/ChordWindow.h"
#include "methods/TangentStartWindow.h"
#include "methods/TangentWindow.h"
#include "methods/BisectionWindow.h"
#include "methods/IterationWindow.h"
#include "platform/Controls.h"
#include "search/FunctionTableWindow.h"
#include "search/IntervalSearchWindow.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize ButtonSize(24, 24);

// The main window has no room below its controls: its button stands in the
// free space of every page right of the first row of fields, level with them
// and flush with the right edge of the function field.
constexpr QPoint ButtonOnPage(441, 14);

// Keeps the main window's button at its place on the pages, wherever the page
// control puts its pages below the tabs.
class TPagePlace : public QObject {
  public:
    TPagePlace(QWidget* page, QWidget* button) : QObject(button), page_(page), button_(button) {
        page->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            button_->move(page_->mapTo(button_->parentWidget(), ButtonOnPage));
        return false;
    }

  private:
    QWidget* page_;
    QWidget* button_;
};

class THelpWindow : public QWidget {
  public:
    explicit THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
        setObjectName(QStringLiteral("helpWindow"));
        setAccessibleName(QStringLiteral("Справка"));
        setWindowTitle(QStringLiteral("Справка — Методы приближенного вычисления"));
        auto* text = new QTextBrowser(this);
        text->setObjectName(QStringLiteral("helpText"));
        text->setAccessibleName(QStringLiteral("Текст справки"));
        text->setSource(QUrl(QStringLiteral("qrc:/help/help.html")));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        resize(680, 600);
    }

    void ShowBeside(QWidget* window) {
        // A modal window blocks every window but its own children.
        if (parentWidget() != window)
            setParent(window, Qt::Window);
        show();
        raise();
        activateWindow();
    }
};

QPointer<THelpWindow> Help;

QPushButton* HelpButton(QWidget* window) {
    auto* button = new QPushButton(QStringLiteral("?"), window);
    button->setObjectName(QStringLiteral("helpButton"));
    button->setAccessibleName(QStringLiteral("Справка"));
    SetPlainToolTip(button, QStringLiteral("Справка (F1)"));
    button->setShortcut(QKeySequence(Qt::Key_F1));
    // Neither Enter nor Tab reaches it: the windows' default buttons and tab
    // orders stay as they are; F1 is its key.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ButtonSize);
    QObject::connect(button, &QPushButton::clicked, window, [window] { ShowHelp(window); });
    return button;
}

} // namespace

void AttachHelp() {
    new TPagePlace(Form1->Edit3->parentWidget(), HelpButton(Form1));
    for (TForm* window : std::initializer_list<TForm*>{Form2, Get_ab, MetodKas, MetodKas2, MetodDel,
                                                       MetodIter, SetAB})
        window->AddToStrip(HelpButton(window));
}

void ShowHelp(QWidget* window) {
    if (!Help)
        Help = new THelpWindow(window);
    Help->ShowBeside(window);
}

QWidget* HelpWindow() {
    return Help;
}
