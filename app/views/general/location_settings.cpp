#include "app/views/general/location_settings.h"

#ifdef _WIN32
#include <QDesktopServices>
#include <QUrl>
#endif

namespace views::general {

void openLocationPrivacySettings()
{
#ifdef _WIN32
    QDesktopServices::openUrl(QUrl(QStringLiteral("ms-settings:privacy-location")));
#endif
}

} // namespace views::general
