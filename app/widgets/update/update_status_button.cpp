#include "app/widgets/update/update_status_button.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"

namespace widgets {
namespace {

std::string progressLabel(const models::UpdateDownloading& downloading)
{
    if (downloading.total < 1)
        return models::TrafficShow::fromBytes(static_cast<double>(downloading.received)).text();
    return std::to_string(downloading.received * 100 / downloading.total) + "%";
}

} // namespace

std::string readyText(const l10n::AppLocalizations& messages)
{
    return messages.updateReadyTip() + "\n" + messages.updateRestartTip();
}

std::optional<UpdateStatusButtonModel> updateStatusButton(const models::UpdateDownload& download,
                                                          const l10n::AppLocalizations& messages)
{
    if (std::holds_alternative<models::UpdateReady>(download)) {
        return UpdateStatusButtonModel{
            UpdateStatusIcon::CheckCircle,
            messages.updateReady(),
            messages.updateReady(),
            true,
            {messages.updateReady(), readyText(messages), messages.update(), false},
            UpdateStatusPress::Install};
    }
    if (const auto* downloading = std::get_if<models::UpdateDownloading>(&download)) {
        return UpdateStatusButtonModel{
            UpdateStatusIcon::Cloud,
            progressLabel(*downloading),
            messages.downloadingUpdate(),
            false,
            {messages.downloadingUpdate(), messages.stopUpdateDownloadTip(), {}, true},
            UpdateStatusPress::CancelDownload};
    }
    return std::nullopt;
}

} // namespace widgets
