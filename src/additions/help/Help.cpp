#include "help/Help.h"

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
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

// The anchors of the help whose table cell explains a message begin so.
const QString MessageAnchorPrefix = QStringLiteral("message-");

// Whether `message` is the one a line of the help names: "…" there stands for
// any text (the quoted value), and the full stop at the end counts either way.
bool NamesMessage(QString line, QString message) {
    line = line.simplified();
    message = message.simplified();
    for (QString* text : {&line, &message})
        if (text->endsWith(QLatin1Char('.')))
            text->chop(1);
    if (line.isEmpty())
        return false;
    QStringList pieces = line.split(QChar(0x2026));
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(pieces.join(".*")),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(message).hasMatch();
}

// The anchor of the table cell of `help` that names `message`; "" when none does.
QString MessageAnchor(QTextDocument* help, const QString& message) {
    for (QTextBlock block = help->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            for (const QString& name : fragment.charFormat().anchorNames()) {
                if (!name.startsWith(MessageAnchorPrefix))
                    continue;
                QTextCursor cursor(help);
                cursor.setPosition(fragment.position());
                const QTextTable* table = cursor.currentTable();
                if (!table)
                    continue;
                const QTextTableCell cell = table->cellAt(cursor);
                cursor.setPosition(cell.firstPosition());
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                // Lines and paragraphs of a selection end in these two characters.
                static const QRegularExpression lineBreak(QStringLiteral("[\\x{2028}\\x{2029}]"));
                for (const QString& line : cursor.selectedText().split(lineBreak))
                    if (NamesMessage(line, message))
                        return name;
            }
        }
    return {};
}

// The help written in the language on view.
QUrl HelpSource() {
    return QUrl(Language() == QLatin1String("en") ? QStringLiteral("qrc:/help/help_en.html")
                                                  : QStringLiteral("qrc:/help/help.html"));
}

// The last anchor of `help` that begins at or before `position`; "" when none does.
QString AnchorBefore(QTextDocument* help, int position) {
    QString last;
    for (QTextBlock block = help->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() > position)
                return last;
            const QStringList names = fragment.charFormat().anchorNames();
            if (!names.isEmpty())
                last = names.last();
        }
    return last;
}

class THelpWindow : public QWidget {
  public:
    explicit THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
        setObjectName(QStringLiteral("helpWindow"));
        text_ = new QTextBrowser(this);
        text_->setObjectName(QStringLiteral("helpText"));
        ApplyWords();
        text_->setSource(HelpSource());
        // Keys typed into the window scroll the text, however it got there.
        setFocusProxy(text_);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text_);
        resize(680, 600);
    }

    void ShowBeside(QWidget* window, const QString& anchor) {
        MoveTo(window);
        ShowInFront(this);
        if (!anchor.isEmpty())
            text_->scrollToAnchor(anchor);
    }

    // A modal window blocks every window but its own children: the help
    // becomes a child of `window`, where it stands and as it is shown,
    // without taking the focus from the window that has it.
    void MoveTo(QWidget* window) {
        if (parentWidget() == window)
            return;
        const bool shown = isVisible();
        const QPoint place = pos();
        setParent(window, Qt::Window);
        move(place);
        if (!shown)
            return;
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }

    // The anchor of the part that explains what `window` shows: a message
    // box its message, the dialogs of saving and printing their section.
    QString AnchorFor(const QWidget* window) const {
        if (const auto* box = qobject_cast<const QMessageBox*>(window))
            return MessageAnchor(text_->document(), box->text());
        if (window->inherits("QFileDialog") || window->inherits("QPrintPreviewDialog"))
            return QStringLiteral("saving");
        return {};
    }

  protected:
    // An open help follows a change of language at the section it shows.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::LanguageChange)
            return;
        ApplyWords();
        if (text_->source() == HelpSource())
            return;
        const QString section =
            AnchorBefore(text_->document(), text_->cursorForPosition(QPoint(0, 0)).position());
        text_->setSource(HelpSource());
        if (!section.isEmpty())
            text_->scrollToAnchor(section);
    }

  private:
    void ApplyWords() {
        setAccessibleName(QCoreApplication::translate("Help", "Справка"));
        setWindowTitle(
            QCoreApplication::translate("Help", "Справка — Методы приближенного вычисления"));
        text_->setAccessibleName(QCoreApplication::translate("Help", "Текст справки"));
    }

    QTextBrowser* text_;
};

QPointer<THelpWindow> Help;

// Keeps the help usable whichever window is modal, by moving it into the
// topmost modal window each time one opens or closes (the main window when
// none is open); and opens it by F1 in the windows that have no "?" button:
// the message boxes, the file dialogs, the print preview.
class THelpKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::KeyPress)
            return false;
        if (!watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A menu is gone before the help could stand beside it.
            if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || window == Help ||
                window->windowType() == Qt::Popup)
                return false;
            ShowHelp(window);
            return true;
        }
        // A window minimised or restored stays where it was in the modal order.
        if (watched != window || !window->isModal() || window == Help || event->spontaneous())
            return false;
        modal_.removeAll(window);
        if (type == QEvent::Hide) {
            // Before the window may be destroyed with the help in it.
            Rehome();
            return false;
        }
        modal_.append(window);
        // A window shown while another modal window blocks it stays blocked
        // when a modal window of its own then opens: the help moves once the
        // new window is on screen and has taken its place in the modal order.
        QMetaObject::invokeMethod(this, &THelpKeeper::Rehome, Qt::QueuedConnection);
        return false;
    }

  private:
    void Rehome() {
        modal_.removeAll(nullptr);
        if (Help)
            Help->MoveTo(modal_.isEmpty() ? static_cast<QWidget*>(Form1) : modal_.last().data());
    }

    QList<QPointer<QWidget>> modal_;
};

QPushButton* HelpButton(QWidget* window) {
    auto* button = new QPushButton(QStringLiteral("?"), window);
    button->setObjectName(QStringLiteral("helpButton"));
    KeepWords(button, [button] {
        button->setAccessibleName(QCoreApplication::translate("Help", "Справка"));
        SetPlainToolTip(button, QCoreApplication::translate("Help", "Справка (F1)"));
    });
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
    new TPagePlace(Form1->Fields(TMethod::Chord).F->parentWidget(), HelpButton(Form1));
    for (TForm* window : std::initializer_list<TForm*>{Form2, Get_ab, MetodKas, MetodKas2, MetodDel,
                                                       MetodIter, SetAB, MetodSek, MetodKomb})
        window->AddToStrip(HelpButton(window));
    qApp->installEventFilter(new THelpKeeper(qApp));
}

void ShowHelp(QWidget* window) {
    if (!Help)
        Help = new THelpWindow(window);
    Help->ShowBeside(window, Help->AnchorFor(window));
}

QWidget* HelpWindow() {
    return Help;
}
