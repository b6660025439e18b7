#pragma once

#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups.h"
#include "app/database/stores/rule_list.h"
#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/record/ordered_map.h"

#include <QCoroTask>

#include <cstdint>
#include <string>

namespace database {

class Profiles;

// What an import puts into one custom profile, ids already given.
struct CustomProfileImportRows {
    // Appended to the shared custom proxies, after the existing ones.
    ProxyList proxies;
    // The profile's groups, rules and dialer links become exactly these.
    GroupList groups;
    RuleVector rules;
    // Proxy name to dialer target. A name that no custom proxy has is dropped; of several
    // proxies with one name, the last in list order is linked.
    records::OrderedMap<std::string, std::string> dialers;
    models::ProfileOverrides overrides;
};

// The lists as stored once the import has committed.
struct StoredCustomImport {
    ProxyList proxies;
    GroupList groups;
    RuleVector rules;
    DialerTargets dialers;
};

// The import's rows other than the profile record, inside the caller's transaction; answers
// the lists read back after the writes.
StoredCustomImport writeCustomProfileImport(Connection& connection, std::int64_t profileId,
                                            const CustomProfileImportRows& rows);

// The whole import of rows into the custom profile in one transaction, the overrides on the
// profile record included: either all of it is stored or, on a failure that reaches the
// caller, none of it. The profile list shows the new overrides once committed; the lists read
// back are answered for the other holders to show.
QCoro::Task<StoredCustomImport> importIntoCustomProfile(Profiles& profiles, std::int64_t profileId,
                                                        CustomProfileImportRows rows);

} // namespace database
