/*
 * Writes text to Qt's clipboard, and pairs a copy through a given writer with a banner.
 */
#include "app/presentation/clipboard.h"

#include "app/l10n/app_localizations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace presentation {

void setClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void copyTextWithNotice(const std::string& text, Dialogs& dialogs, const ClipboardWriter& write)
{
    // Copying comes first, so a writer that throws leaves no success banner.
    write(text);
    dialogs.showBanner(dialogs.words().copySuccess());
}

} // namespace presentation
