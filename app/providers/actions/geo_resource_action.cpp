#include "app/providers/actions/geo_resource_action.h"

#include "app/common/common_print.h"
#include "app/common/stored_item_files.h"
#include "app/common/text_utilities.h"
#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/record_errors.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/patch_quelt_config_setting.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"

#include "reactive/container.h"

#include <QDir>

#include <utility>

namespace providers {
namespace {

using models::GeoResource;

struct GeoTableRow {
    GeoResource resource;
    const char* displayName;
    const char* fileName;
};

constexpr GeoTableRow kGeoTable[] = {{GeoResource::Mmdb, "MMDB", "GEOIP.metadb"},
                                     {GeoResource::Asn, "ASN", "ASN.mmdb"},
                                     {GeoResource::Geoip, "GEOIP", "GEOIP.dat"},
                                     {GeoResource::Geosite, "GEOSITE", "GEOSITE.dat"}};

const GeoTableRow& rowOf(GeoResource resource)
{
    for (const GeoTableRow& row : kGeoTable) {
        if (row.resource == resource)
            return row;
    }
    return kGeoTable[0];
}

} // namespace

GeoResourceAction::GeoResourceAction(reactive::Container& container, QString dataDir)
    : m_container(container), m_dataDir(std::move(dataDir)),
      m_status(container.listen(
          coreStatusProvider, [this](const models::CoreStatus*, const models::CoreStatus& status) {
              // The keys are core-scoped, so the updating keys drop them on their own.
              if (status != models::CoreStatus::Connected) {
                  m_announce.clear();
                  m_tokens.clear();
              }
          }))
{}

models::GeoResource GeoResourceAction::resourceNamed(const std::string& type)
{
    const auto resource =
        records::tryFromWire<GeoResource>(QString::fromStdString(type).toLower().toStdString());
    if (!resource)
        throw records::ArgumentError("Invalid geo resource");
    return *resource;
}

std::string GeoResourceAction::displayName(models::GeoResource resource)
{
    return rowOf(resource).displayName;
}

std::string GeoResourceAction::updatingKey(models::GeoResource resource)
{
    return "geo_resource_" + displayName(resource);
}

QCoro::Task<void> GeoResourceAction::updateGeoData(models::GeoResource resource,
                                                   AnnounceSuccess announce)
{
    const auto previous = m_announce.find(resource) == m_announce.end()
                              ? std::nullopt
                              : std::optional(m_announce.at(resource));
    const bool hadToken = m_tokens.contains(resource);
    m_announce[resource] = announce == AnnounceSuccess::Yes;
    holdKey(resource);
    try {
        auto updating = coreHandlerOf(m_container).geoUpdate(displayName(resource));
        co_await std::move(updating);
    } catch (...) {
        if (previous)
            m_announce[resource] = *previous;
        else
            m_announce.erase(resource);
        if (!hadToken)
            releaseKey(resource);
        throw;
    }
}

void GeoResourceAction::handleGeoUpdate(const models::GeoUpdate& update)
{
    const GeoResource resource = resourceNamed(update.type);
    if (update.updating) {
        holdKey(resource);
        return;
    }
    const auto announce = m_announce.extract(resource);
    if (!announce.empty() && update.error && !update.error->empty()) {
        // The core's reason is in English whatever the user reads, so the log keeps it.
        const std::string name = displayName(resource);
        common::commonPrint().log("Geo update of " + name + " failed: " + *update.error,
                                  models::LogLevel::Warning);
        presentation::Dialogs& dialogs = dialogsOf(m_container);
        dialogs.showBanner(dialogs.words().geoUpdateFailed(name, presentation::shownLogFileName()),
                           presentation::BannerLevel::Error);
    } else if (!announce.empty() && announce.mapped()) {
        const l10n::AppLocalizations& messages = dialogsOf(m_container).words();
        const std::string name = displayName(resource);
        dialogsOf(m_container)
            .showBanner(update.skipped ? messages.geoSkipped(name) : messages.geoUpdated(name));
    }
    releaseKey(resource);
}

void GeoResourceAction::setGeoUrl(models::GeoResource resource, const std::string& url)
{
    if (!common::isParsableUri(url))
        throw records::ArgumentError("Not a valid URL");
    m_container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([&](const models::PatchQueltConfig& config) {
            models::PatchQueltConfig changed = config;
            changed.geoXUrl.set(resource, url);
            return changed;
        });
}

QString GeoResourceAction::fileName(models::GeoResource resource)
{
    return QString::fromLatin1(rowOf(resource).fileName);
}

std::optional<models::FileInfo> GeoResourceAction::geoFileInfo(models::GeoResource resource) const
{
    return common::readFileInfo(QDir(m_dataDir).filePath(fileName(resource)));
}

void GeoResourceAction::holdKey(models::GeoResource resource)
{
    if (m_tokens.contains(resource))
        return;
    m_tokens[resource] = m_container.notifier(updatingKeysProvider)
                             ->acquire(updatingKey(resource), UpdatingScope::Core);
}

// Forgets the token as well: a token kept after its release would make every later refresh of
// the resource skip marking it.
void GeoResourceAction::releaseKey(models::GeoResource resource)
{
    const auto token = m_tokens.extract(resource);
    if (!token.empty())
        m_container.notifier(updatingKeysProvider)->release(updatingKey(resource), token.mapped());
}

} // namespace providers
