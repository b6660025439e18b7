/*
 * Keeps at most one Qt translator installed in the application and swaps it when the language
 * changes. m_installed is set only after a successful installation, so remove, which both use and
 * the destructor call, never has to deal with a half-installed one.
 */
#include "app/ui/dialogs/qt_translations.h"

#include "app/l10n/locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QtTranslations::QtTranslations(QString folder) : m_folder(std::move(folder)) {}

QtTranslations::~QtTranslations()
{
    remove();
}

QString QtTranslations::defaultFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::use(const l10n::Locale& locale)
{
    // Runs before loading, so that a language without translations does not leave the previous
    // language's texts in place.
    remove();
    // The translator tries the whole name first, then without its country ("zh_CN", "zh").
    const QLocale wanted(QString::fromStdString(locale.toString()));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"), m_folder))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    m_installed = std::move(translator);
    return true;
}

void QtTranslations::remove()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed.get());
    m_installed.reset();
}

} // namespace ui
