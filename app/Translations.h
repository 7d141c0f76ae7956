#pragma once
// The language of Qt's own texts: the file dialog, the print preview, the
// question before a file is replaced, the reasons a file could not be written.

#include <QString>

// Makes Qt's own texts speak `language` ("ru"), in place of the language set
// before. False when Qt has no translation into it (none is needed for "en").
bool InstallTranslations(const QString& language);
