#include "app/widgets/icons/app_images.h"

#include <QtGlobal>

// The resources live in a static library: naming their initialiser here keeps the linker from
// dropping them from a program that shows them.
static void initialiseAppImages()
{
    Q_INIT_RESOURCE(app_images);
}

namespace widgets {

QString appImageAsset(AppImage image)
{
    static const bool initialised = (initialiseAppImages(), true);
    Q_UNUSED(initialised);
    switch (image) {
    case AppImage::AppIcon:
        return QStringLiteral(":/assets/images/icon.png");
    case AppImage::InesOkaforAvatar:
        return QStringLiteral(":/assets/images/contributors/ines_okafor.svg");
    case AppImage::TomasVargaAvatar:
        return QStringLiteral(":/assets/images/contributors/tomas_varga.svg");
    }
    return {};
}

} // namespace widgets
