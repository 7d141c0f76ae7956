#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallTranslations(const QString& language) {
    static auto* const qt = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(qt);
    // Debian's qt6-translations-l10n puts them where Qt looks for its own.
    return qt->load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(qt);
}
