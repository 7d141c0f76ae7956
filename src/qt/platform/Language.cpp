/*
 * Keeps the language on view in one file-level value, Russian at start, and switches it by
 * swapping translators: for Russian only Qt's own Russian translations are loaded, from Qt's
 * translation path, since the program's texts are already Russian; for English the translation
 * built into the program is loaded. After a switch the application title and the tab bars' scroll
 * buttons are named again. The user's choice is kept in QSettings under one key. KeepWords hangs a
 * keeper object on a control, and that object reapplies the control's words on each
 * LanguageChange.
 */
#include "platform/Language.h"

#include "platform/QtPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <utility>

namespace {

const QString kRussian = QStringLiteral("ru");
const QString kEnglish = QStringLiteral("en");
const QString kLanguageKey = QStringLiteral("language");

QString current = kRussian;

// Applies a control's words again at each change of language.
class TWordsKeeper : public QObject {
  public:
    // Parented to the control, the keeper is deleted with it. Calling apply_ at once gives the
    // control its words before any change of language.
    TWordsKeeper(QWidget* control, std::function<void()> apply)
        : QObject(control), apply_(std::move(apply)) {
        control->installEventFilter(this);
        apply_();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            apply_();
        // The event is only watched, never eaten, so the control still gets its own
        // LanguageChange.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> apply_;
};

bool Known(const QString& language) {
    return language == kRussian || language == kEnglish;
}

// Qt names the scroll buttons of a tab bar once, when it makes them, with its
// own texts: they are named again in the language on view.
void RenameTabScrollButtons() {
    const std::pair<const char*, const char*> names[] = {{"ScrollLeftButton", "Scroll Left"},
                                                         {"ScrollRightButton", "Scroll Right"}};
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!qobject_cast<QTabBar*>(widget))
            continue;
        for (auto* button : widget->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            for (const auto& [object, text] : names)
                if (button->objectName() == QLatin1String(object))
                    button->setAccessibleName(QCoreApplication::translate("QTabBar", text));
    }
}

} // namespace

bool SetLanguage(const QString& language) {
    if (!Known(language))
        return false;
    // Both translators are made once, owned by the application, and reused. Removing both first
    // leaves at most the new language's translator installed. If a load fails, nothing is
    // installed, yet the language is still set and true is returned.
    static auto* const qt = new QTranslator(QCoreApplication::instance());
    static auto* const own = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(qt);
    QCoreApplication::removeTranslator(own);
    if (language == kRussian) {
        // Debian's qt6-translations-l10n puts them where Qt looks for its own.
        if (qt->load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    } else {
        if (own->load(QStringLiteral(":/translations/approx_en.qm")))
            QCoreApplication::installTranslator(own);
    }
    // This runs after the translator is installed, so the retitle and the renaming below translate
    // into the new language.
    current = language;
    RetitleApplication();
    RenameTabScrollButtons();
    return true;
}

QString Language() {
    return current;
}

QString SavedLanguage() {
    const QString saved = QSettings().value(kLanguageKey).toString();
    // An unset or unknown saved value falls back to Russian, so the result always passes Known.
    return Known(saved) ? saved : kRussian;
}

void SaveLanguage(const QString& language) {
    QSettings().setValue(kLanguageKey, language);
}

void KeepWords(QWidget* control, std::function<void()> apply) {
    new TWordsKeeper(control, std::move(apply));
}
