#pragma once

#include "app/models/common/rule_provider_kind.h"
#include "app/models/common/stored_item.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace core {

class CoreHandlerInterface;

// What the core found a rule set to be.
struct RuleSetKind {
    models::RuleProviderBehavior behavior = models::RuleProviderBehavior::Domain;
    models::RuleProviderFormat format = models::RuleProviderFormat::Text;
    friend bool operator==(const RuleSetKind&, const RuleSetKind&) = default;
};

enum class Download { No, Yes };

// Asks the core to compile the rule set named name in the providers' rules folder, after
// downloading it there from url when url is not empty. An answer naming another behavior or
// format fails with a CodedFailure kInvalidResponse "No enum value with that name".
QCoro::Task<RuleSetKind> ruleSetCompile(CoreHandlerInterface& core, std::string name,
                                        std::string url = {});

// The provider with the behavior and format of its rule set, compiled by the core (downloaded
// first with Download::Yes) under dataDir, with the digest of the text it was compiled from
// recorded beside it. A rule set that cannot be compiled keeps no compiled file.
QCoro::Task<models::QueltProvider> compileProvider(CoreHandlerInterface& core, QString dataDir,
                                                   models::QueltProvider provider,
                                                   Download download);

// Makes content the provider's rule set: written beside the data file under a temporary
// name, compiled there, and only then moved into place by installRuleSet, so that a failure
// leaves the old rule set and no temporary file behind. The failure is passed on unchanged.
QCoro::Task<models::QueltProvider> loadProviderContent(CoreHandlerInterface& core, QString dataDir,
                                                       models::QueltProvider provider,
                                                       QByteArray content);

// A rule set's new files, written and compiled under temporary names, and their places.
struct RuleSetReplacement {
    QString text;
    QString textTarget;
    // None when the rule set has no compiled form.
    std::optional<QString> compiled;
    QString compiledTarget;
    // Where the digest of the text the compiled file was made from is kept.
    QString digestTarget;
};

// Moves a rule set's files into place, each through common::commitFileSafely: the digest of
// the new text first, then the compiled file, the text last. Until the text moves, the digest
// names a text that is not in place, so a crash at any moment leaves either all three in
// agreement or a digest that does not match the text, which lacksCompiledFile reports. A rule
// set without a compiled form loses its old compiled file and digest before the text moves.
// Throws std::runtime_error; the temporary files are the caller's.
void installRuleSet(const RuleSetReplacement& replacement);

// Whether the provider's rule set is in place as text but without a compiled file made from
// that text: none at all, as a crash between dropping a compiled file and moving its text
// leaves it, or one whose recorded digest is not the text's, as a crash between moving a new
// compiled file and its text leaves it. Reads the text: not for the main thread.
[[nodiscard]] bool lacksCompiledFile(const QString& dataDir, const models::QueltProvider& provider);

// Run at start once the core is connected: compiles again, from the text in place, each of
// providers that lacksCompiledFile, and returns those with the kind the core found. A failure
// passes on.
QCoro::Task<std::vector<models::QueltProvider>>
compileMissing(CoreHandlerInterface& core, QString dataDir,
               std::vector<models::QueltProvider> providers);

} // namespace core
