/*
 * Installs or removes Qt's own Russian translation, keeping a single translator whose load result
 * is remembered.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace korvane {

bool UseQtTranslations(UiLanguage language)
{
    // One translator for the program's life, loaded once.
    static QPointer<QTranslator> russian;
    static bool loaded = false;
    // QPointer becomes null if the application object deletes the translator, so it would then be
    // made and loaded again.
    if (!russian) {
        russian = new QTranslator(QCoreApplication::instance());
        loaded = russian->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (language != UiLanguage::Russian) {
        // Removing is harmless when it is not installed, and English needs nothing loaded, so this
        // is always true.
        QCoreApplication::removeTranslator(russian);
        return true;
    }
    // A failed load makes Russian report false, leaving Qt's texts in English.
    return loaded && QCoreApplication::installTranslator(russian);
}

} // namespace korvane
