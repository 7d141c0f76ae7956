/*
 * Switches the interface between Russian and English. SetLanguage installs the matching Qt
 * translator and translate function, records the choice and retitles the application. Each control
 * registered through KeepWords reapplies its words when Qt sends a language change. The saved
 * choice lives in QSettings under one key.
 */
#include "platform/Language.h"

#include "platform/QtPlatform.h"
#include "texts/Words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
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
    // The keeper is the control's child, so it is deleted with it. Its words are applied now and
    // again at each LanguageChange.
    TWordsKeeper(QWidget* control, std::function<void()> apply)
        : QObject(control), apply_(std::move(apply)) {
        control->installEventFilter(this);
        apply_();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            apply_();
        // The event still goes on to the control.
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> apply_;
};

bool Known(const QString& language) {
    return language == kRussian || language == kEnglish;
}

std::string TranslateWords(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

bool SetLanguage(const QString& language) {
    if (!Known(language))
        return false;
    // Both translators are made once, owned by the application, and removed before each switch so
    // only one language's set stays installed. A failed load simply leaves that translator out.
    static auto* const qt = new QTranslator(QCoreApplication::instance());
    static auto* const own = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(qt);
    QCoreApplication::removeTranslator(own);
    if (language == kRussian) {
        // Debian's qt6-translations-l10n puts them where Qt looks for its own.
        if (qt->load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        SetTranslate({});
    } else {
        if (own->load(QStringLiteral(":/translations/approx_en.qm")))
            QCoreApplication::installTranslator(own);
        SetTranslate(TranslateWords);
    }
    current = language;
    RetitleApplication();
    return true;
}

QString Language() {
    return current;
}

QString SavedLanguage() {
    const QString saved = QSettings().value(kLanguageKey).toString();
    // A missing or unknown stored value falls back to Russian.
    return Known(saved) ? saved : kRussian;
}

void SaveLanguage(const QString& language) {
    QSettings().setValue(kLanguageKey, language);
}

void KeepWords(QWidget* control, std::function<void()> apply) {
    new TWordsKeeper(control, std::move(apply));
}
