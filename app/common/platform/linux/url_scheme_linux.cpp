#include "app/common/system/url_scheme.h"

#include "app/common/system/desktop_entry.h"

#include <QDir>

namespace common {

void registerUrlScheme(const UrlSchemeRegistration& plan, const std::string& dataRoot)
{
    const QString scheme = QString::fromStdString(plan.scheme);
    const QString path =
        QDir(QString::fromStdString(dataRoot))
            .filePath(QStringLiteral("applications/%1-handler.desktop").arg(scheme));
    writeDesktopEntry(
        path, QStringLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Pelaxon\n"
                             "Exec=%1 %u\n"
                             "NoDisplay=true\n"
                             "MimeType=x-scheme-handler/%2;\n")
                  .arg(desktopExecProgram(QString::fromStdString(plan.executable)), scheme));
}

} // namespace common
