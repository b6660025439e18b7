#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/profile/profile.h"
#include "app/models/quelt_config/custom_profile_import.h"

#include "reactive/lifetime_token.h"

#include <QByteArray>

#include <QCoroTask>

#include <cstdint>
#include <functional>

namespace settings {
class AppPath;
} // namespace settings
namespace database {
class CustomProxies;
class Executor;
class Profiles;
class QueltProviders;
struct StoredCustomImport;
} // namespace database
namespace reactive {
class Container;
}

namespace providers {

class GlobalState;
class ProfileFilesPort;

// What filling a custom profile from a configuration file reaches besides the profile list.
struct CustomImportPorts {
    database::Executor& database;
    database::CustomProxies& customProxies;
    database::QueltProviders& ruleProviders;
    // Downloads a stored rule provider's rule set again under its updating key.
    std::function<QCoro::Task<void>(models::QueltProvider)> updateRuleProvider;
    // Stores a rule provider with the rule set given.
    std::function<QCoro::Task<void>(models::QueltProvider, QByteArray)> putRuleProvider;
};

// Fills a custom profile from a core configuration file: reads the file against what the
// application holds, then stores what it yields. The profiles action owns it.
class CustomProfileImporter final {
public:
    struct Ports {
        settings::AppPath& paths;
        database::Profiles& profiles;
        ProfileFilesPort& files;
        // Downloads a subscription profile, marked as updating meanwhile.
        std::function<QCoro::Task<void>(models::Profile)> updateProfile;
        CustomImportPorts import;
    };

    CustomProfileImporter(reactive::Container& container, GlobalState& global, Ports ports);

    // Reads the file for the profile on a background worker. A file that cannot be imported
    // fails with a message for the user, naming the rule line or entry at fault.
    QCoro::Task<models::CustomProfileImport> prepare(std::int64_t profileId, QByteArray bytes);
    // Stores the new proxy profiles and rule providers, then the proxies, groups, rules, dialer
    // links and overrides in one transaction: a failure there keeps none of them and reaches
    // the caller. Then fetches the new sources four at a time; their failures are shown
    // together under their labels, not raised.
    QCoro::Task<void> importInto(std::int64_t profileId, models::CustomProfileImport imported);

private:
    struct SourceTask {
        std::string label;
        std::function<QCoro::Task<void>()> load;
    };

    QCoro::Task<SourceTask> addProxyProvider(models::NewSource source);
    QCoro::Task<SourceTask> addRuleProvider(models::NewSource source);
    QCoro::Task<void> saveInline(models::Profile profile, QByteArray content);
    QCoro::Task<void> show(std::int64_t profileId, database::StoredCustomImport stored);

    reactive::Container& m_container;
    GlobalState& m_global;
    Ports m_ports;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
