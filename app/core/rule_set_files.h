#pragma once

#include "app/models/common/rule_provider_kind.h"
#include "app/models/common/stored_item.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <string>

namespace core {

class CoreRpcClient;

// What the core found a rule set to be.
struct RuleSetKind {
    models::RuleProviderBehavior behavior = models::RuleProviderBehavior::Domain;
    models::RuleProviderFormat format = models::RuleProviderFormat::Text;
    friend bool operator==(const RuleSetKind&, const RuleSetKind&) = default;
};

enum class Download { No, Yes };

// Asks the core to compile the rule set named name in the providers' rules folder, after
// downloading it there from url when url is not empty. An answer naming another behavior or
// format fails with std::invalid_argument "No enum value with that name".
QCoro::Task<RuleSetKind> ruleSetCompile(CoreRpcClient& client, std::string name,
                                        std::string url = {});

// The provider with the behavior and format of its rule set, compiled by the core (downloaded
// first with Download::Yes) under dataDir. A rule set that cannot be compiled keeps no
// compiled file.
QCoro::Task<models::QueltProvider> compileProvider(CoreRpcClient& client, QString dataDir,
                                                   models::QueltProvider provider,
                                                   Download download);

// Makes content the provider's rule set: written beside the data file under a temporary
// name, compiled there, and only then moved into place, so that a failure leaves the old
// rule set and no temporary file behind. The failure is passed on unchanged.
QCoro::Task<models::QueltProvider> loadProviderContent(CoreRpcClient& client, QString dataDir,
                                                       models::QueltProvider provider,
                                                       QByteArray content);

} // namespace core
