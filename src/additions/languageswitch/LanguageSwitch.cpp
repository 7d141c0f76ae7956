/*
 * Builds the "RU | EN" switch and puts it at the end of the main window's strip. Two checkable
 * buttons in one exclusive group stand for the two languages, and checking one sets and saves its
 * language. Ctrl+Shift+L clicks the button of the other language. The buttons live in file-level
 * pointers, so the shortcut and the tests can reach them once AttachLanguageSwitch has run.
 */
#include "languageswitch/LanguageSwitch.h"

#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace {

// Both stay null until AttachLanguageSwitch has run.
QToolButton* russian = nullptr;
QToolButton* english = nullptr;

QString SwitchWords(const char* text) {
    return QCoreApplication::translate("LanguageSwitch", text);
}

// `code` is both the button's text and, lowered, its language: "RU" sets "ru". `spoken` stays
// untranslated and is translated inside the KeepWords callback.
QToolButton* LanguageButton(const QString& code, const QString& name, const char* spoken) {
    auto* button = new QToolButton;
    button->setText(code);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setChecked(Language() == code.toLower());
    // Enter presses it while it has the focus, as it does the strip's other buttons.
    PressOnEnter(button);
    KeepWords(button, [button, spoken] { button->setAccessibleName(SwitchWords(spoken)); });
    QObject::connect(button, &QToolButton::toggled, button, [code](bool on) {
        const QString language = code.toLower();
        // The handler acts only on the button being checked, and only for a language not already
        // on view. So the setChecked done in the KeepWords callback neither sets nor saves the
        // language a second time.
        if (!on || language == Language())
            return;
        SetLanguage(language);
        SaveLanguage(language);
    });
    return button;
}

} // namespace

void AttachLanguageSwitch() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("languageSwitch"));
    russian = LanguageButton(QStringLiteral("RU"), QStringLiteral("languageRussian"),
                             QT_TRANSLATE_NOOP("LanguageSwitch", "Русский язык"));
    english = LanguageButton(QStringLiteral("EN"), QStringLiteral("languageEnglish"),
                             QT_TRANSLATE_NOOP("LanguageSwitch", "Английский язык"));
    auto* group = new QButtonGroup(box);
    group->addButton(russian);
    group->addButton(english);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(russian);
    auto* bar = new QLabel(QStringLiteral("|"));
    bar->setTextFormat(Qt::PlainText);
    row->addWidget(bar);
    row->addWidget(english);
    // Ctrl+Shift+L turns to the other language.
    auto* keys = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), Form1);
    keys->setObjectName(QStringLiteral("languageKeys"));
    QObject::connect(keys, &QShortcut::activated, box,
                     [] { (Language() == QLatin1String("ru") ? english : russian)->click(); });
    KeepWords(box, [box] {
        const QString keysText = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)
                                     .toString(QKeySequence::NativeText);
        box->setAccessibleName(SwitchWords(QT_TRANSLATE_NOOP("LanguageSwitch", "Язык")));
        SetPlainToolTip(box, SwitchWords(QT_TRANSLATE_NOOP(
                                 "LanguageSwitch", "Язык программы: русский или английский")) +
                                 " (" + keysText + ")");
        // A language set elsewhere (the command line, the tests) shows here too.
        (Language() == QLatin1String("ru") ? russian : english)->setChecked(true);
    });
    Form1->AddToStripEnd(box);
}

QToolButton* RussianButton() {
    return russian;
}

QToolButton* EnglishButton() {
    return english;
}
