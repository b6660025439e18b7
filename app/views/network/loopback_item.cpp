#include "app/views/network/loopback_item.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

#ifdef _WIN32
#include "app/common/system/elevated_run.h"

#include <QCoreApplication>
#include <QDir>
#endif

namespace views::network {
namespace {

void startLoopbackExemption()
{
#ifdef _WIN32
    // The outcome is logged by the start itself; the utility shows its own window.
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("EnableLoopback.exe"));
    common::runElevated(
        QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(program)).toStdString(), {});
#endif
}

} // namespace

toolkit::ComponentPtr LoopbackItem::build(toolkit::BuildContext& context) const
{
    return std::make_shared<ui::ListItem>(std::make_shared<toolkit::Text>(QString::fromStdString(
                                              l10n::AppLocalizations::of(context).loopback())),
                                          ui::ListItemOptions{.onTap = startLoopbackExemption});
}

} // namespace views::network
