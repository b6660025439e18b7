/*
 * Answers each accessor by handing a fixed message key to resolveMessage, as the older side of the
 * comparison in the equality test. No locale or registry is passed along, so the language comes
 * from whatever has been loaded before the call. Accessors without parameters send the key alone.
 * The others turn their parameters into text in a local array whose order is the placeholder
 * numbering, with {0} first. Where a PluralCount is taken, its address goes along as well, so the
 * plural form is chosen from the number and not from its text.
 */
#include "tests/app/l10n/hand_kept/hand_kept_localizations.h"

#include "app/l10n/intl/message_key.h"
#include "app/l10n/intl/message_resolver.h"

namespace l10n {

std::string HandKeptLocalizations::about() const
{
    // The key alone is enough for a message without placeholders. The text is returned by value,
    // so the caller owns it and may keep it after another locale is loaded.
    return resolveMessage(MessageKey::About);
}

std::string HandKeptLocalizations::accessControl() const
{
    return resolveMessage(MessageKey::AccessControl);
}

std::string HandKeptLocalizations::accessControlAllowDesc() const
{
    return resolveMessage(MessageKey::AccessControlAllowDesc);
}

std::string HandKeptLocalizations::accessControlDisabledDesc() const
{
    return resolveMessage(MessageKey::AccessControlDisabledDesc);
}

std::string HandKeptLocalizations::accessControlNotAllowDesc() const
{
    return resolveMessage(MessageKey::AccessControlNotAllowDesc);
}

// The number is needed in two forms: as text to be shown in the message, and as a count to choose
// between wordings such as "item" and "items". Both come from the same parameter, so they cannot
// disagree.
std::string HandKeptLocalizations::accessControlSelectedCount(PluralCount count) const
{
    // The array is a named local because resolveMessage reads it during the call; it is gone once
    // the accessor returns, by which time the finished text has been built.
    const std::string arguments[] = {count.text()};
    // Leaving out the last argument would still compile, but the call would then carry no number
    // to choose a plural form by.
    return resolveMessage(MessageKey::AccessControlSelectedCount, arguments, &count);
}

std::string HandKeptLocalizations::account() const
{
    return resolveMessage(MessageKey::Account);
}

// The parameter of hotkeyConflictWith is also called action and hides this accessor inside that
// body.
std::string HandKeptLocalizations::action() const
{
    return resolveMessage(MessageKey::Action);
}

std::string HandKeptLocalizations::actionDelayTest() const
{
    return resolveMessage(MessageKey::ActionDelayTest);
}

std::string HandKeptLocalizations::actionDirectMode() const
{
    return resolveMessage(MessageKey::ActionDirectMode);
}

std::string HandKeptLocalizations::actionGlobalMode() const
{
    return resolveMessage(MessageKey::ActionGlobalMode);
}

std::string HandKeptLocalizations::actionMode() const
{
    return resolveMessage(MessageKey::ActionMode);
}

std::string HandKeptLocalizations::actionProxy() const
{
    return resolveMessage(MessageKey::ActionProxy);
}

std::string HandKeptLocalizations::actionRuleMode() const
{
    return resolveMessage(MessageKey::ActionRuleMode);
}

std::string HandKeptLocalizations::actionStart() const
{
    return resolveMessage(MessageKey::ActionStart);
}

std::string HandKeptLocalizations::actionTun() const
{
    return resolveMessage(MessageKey::ActionTun);
}

std::string HandKeptLocalizations::actionUpdateProfiles() const
{
    return resolveMessage(MessageKey::ActionUpdateProfiles);
}

std::string HandKeptLocalizations::actionView() const
{
    return resolveMessage(MessageKey::ActionView);
}

std::string HandKeptLocalizations::add() const
{
    return resolveMessage(MessageKey::Add);
}

std::string HandKeptLocalizations::addCustomProxy() const
{
    return resolveMessage(MessageKey::AddCustomProxy);
}

std::string HandKeptLocalizations::addFilters() const
{
    return resolveMessage(MessageKey::AddFilters);
}

std::string HandKeptLocalizations::addNodes() const
{
    return resolveMessage(MessageKey::AddNodes);
}

std::string HandKeptLocalizations::addOverrideEntry() const
{
    return resolveMessage(MessageKey::AddOverrideEntry);
}

std::string HandKeptLocalizations::addProfile() const
{
    return resolveMessage(MessageKey::AddProfile);
}

std::string HandKeptLocalizations::addProxyGroup() const
{
    return resolveMessage(MessageKey::AddProxyGroup);
}

std::string HandKeptLocalizations::addRule() const
{
    return resolveMessage(MessageKey::AddRule);
}

std::string HandKeptLocalizations::addSettingEntry() const
{
    return resolveMessage(MessageKey::AddSettingEntry);
}

std::string HandKeptLocalizations::addSsid() const
{
    return resolveMessage(MessageKey::AddSsid);
}

// The definitions stand in byte order of their keys, where capitals come before small letters.
// That is why addToLocalProxies precedes addedRules: T sorts before e.
std::string HandKeptLocalizations::addToLocalProxies() const
{
    return resolveMessage(MessageKey::AddToLocalProxies);
}

std::string HandKeptLocalizations::addedRules() const
{
    return resolveMessage(MessageKey::AddedRules);
}

// The view is copied into a std::string because the argument array holds strings. The conversion
// is written out since C++ does not turn a string_view into a string implicitly. An empty proxy
// name still takes up slot 0, as empty text.
std::string HandKeptLocalizations::addedToLocalProxies(std::string_view proxy) const
{
    const std::string arguments[] = {std::string(proxy)};
    return resolveMessage(MessageKey::AddedToLocalProxies, arguments);
}

std::string HandKeptLocalizations::additionalParameters() const
{
    return resolveMessage(MessageKey::AdditionalParameters);
}

std::string HandKeptLocalizations::additionalPrefix() const
{
    return resolveMessage(MessageKey::AdditionalPrefix);
}

std::string HandKeptLocalizations::additionalSuffix() const
{
    return resolveMessage(MessageKey::AdditionalSuffix);
}

std::string HandKeptLocalizations::address() const
{
    return resolveMessage(MessageKey::Address);
}

std::string HandKeptLocalizations::addressTip() const
{
    return resolveMessage(MessageKey::AddressTip);
}

std::string HandKeptLocalizations::advancedConfig() const
{
    return resolveMessage(MessageKey::AdvancedConfig);
}

std::string HandKeptLocalizations::ageEncryptedProfile() const
{
    return resolveMessage(MessageKey::AgeEncryptedProfile);
}

std::string HandKeptLocalizations::ageSecretKey() const
{
    return resolveMessage(MessageKey::AgeSecretKey);
}

std::string HandKeptLocalizations::ageSecretKeyRequiredTip() const
{
    return resolveMessage(MessageKey::AgeSecretKeyRequiredTip);
}

std::string HandKeptLocalizations::agree() const
{
    return resolveMessage(MessageKey::Agree);
}

std::string HandKeptLocalizations::allReferencedProxies() const
{
    return resolveMessage(MessageKey::AllReferencedProxies);
}

std::string HandKeptLocalizations::allReferencedProxyProviders() const
{
    return resolveMessage(MessageKey::AllReferencedProxyProviders);
}

std::string HandKeptLocalizations::allowBypass() const
{
    return resolveMessage(MessageKey::AllowBypass);
}

std::string HandKeptLocalizations::allowLan() const
{
    return resolveMessage(MessageKey::AllowLan);
}

std::string HandKeptLocalizations::allowedIps() const
{
    return resolveMessage(MessageKey::AllowedIps);
}

// This has the same shape as addedToLocalProxies and differs in the key alone, so the compiler
// would not notice if the two keys were swapped. The comparison of texts is what would show it.
std::string HandKeptLocalizations::alreadyInLocalProxies(std::string_view proxy) const
{
    const std::string arguments[] = {std::string(proxy)};
    return resolveMessage(MessageKey::AlreadyInLocalProxies, arguments);
}

std::string HandKeptLocalizations::answers() const
{
    return resolveMessage(MessageKey::Answers);
}

std::string HandKeptLocalizations::app() const
{
    return resolveMessage(MessageKey::App);
}

std::string HandKeptLocalizations::appAccessControl() const
{
    return resolveMessage(MessageKey::AppAccessControl);
}

std::string HandKeptLocalizations::appIconDesign() const
{
    return resolveMessage(MessageKey::AppIconDesign);
}

std::string HandKeptLocalizations::appProxiesEmpty() const
{
    return resolveMessage(MessageKey::AppProxiesEmpty);
}

std::string HandKeptLocalizations::appendSystemDns() const
{
    return resolveMessage(MessageKey::AppendSystemDns);
}

std::string HandKeptLocalizations::applied() const
{
    return resolveMessage(MessageKey::Applied);
}

std::string HandKeptLocalizations::applyNow() const
{
    return resolveMessage(MessageKey::ApplyNow);
}

// This member shares its name with the local arrays in the accessors that take parameters. Inside
// those bodies the array hides the member, so the name there means the list of placeholder values
// and not this label.
std::string HandKeptLocalizations::arguments() const
{
    return resolveMessage(MessageKey::Arguments);
}

std::string HandKeptLocalizations::authentication() const
{
    return resolveMessage(MessageKey::Authentication);
}

std::string HandKeptLocalizations::authenticationSystemProxyDesc() const
{
    return resolveMessage(MessageKey::AuthenticationSystemProxyDesc);
}

std::string HandKeptLocalizations::authorize() const
{
    return resolveMessage(MessageKey::Authorize);
}

std::string HandKeptLocalizations::authorized() const
{
    return resolveMessage(MessageKey::Authorized);
}

// The key is auto, which is a C++ keyword, so the accessor ends in an underscore while the
// enumerator, with its capital A, needs none. The definition is placed by the key: as auto it
// comes before autoCheckUpdate, whereas the underscore would sort after the capital C.
std::string HandKeptLocalizations::auto_() const
{
    return resolveMessage(MessageKey::Auto);
}

std::string HandKeptLocalizations::autoCheckUpdate() const
{
    return resolveMessage(MessageKey::AutoCheckUpdate);
}

std::string HandKeptLocalizations::autoCloseConnections() const
{
    return resolveMessage(MessageKey::AutoCloseConnections);
}

std::string HandKeptLocalizations::autoInclude() const
{
    return resolveMessage(MessageKey::AutoInclude);
}

std::string HandKeptLocalizations::autoLaunch() const
{
    return resolveMessage(MessageKey::AutoLaunch);
}

std::string HandKeptLocalizations::autoRun() const
{
    return resolveMessage(MessageKey::AutoRun);
}

std::string HandKeptLocalizations::autoRunDesc() const
{
    return resolveMessage(MessageKey::AutoRunDesc);
}

std::string HandKeptLocalizations::autoSetSystemDns() const
{
    return resolveMessage(MessageKey::AutoSetSystemDns);
}

std::string HandKeptLocalizations::autoUpdate() const
{
    return resolveMessage(MessageKey::AutoUpdate);
}

std::string HandKeptLocalizations::autoUpdateInterval() const
{
    return resolveMessage(MessageKey::AutoUpdateInterval);
}

std::string HandKeptLocalizations::back() const
{
    return resolveMessage(MessageKey::Back);
}

std::string HandKeptLocalizations::backgroundBlur() const
{
    return resolveMessage(MessageKey::BackgroundBlur);
}

std::string HandKeptLocalizations::backup() const
{
    return resolveMessage(MessageKey::Backup);
}

std::string HandKeptLocalizations::backupAndRestore() const
{
    return resolveMessage(MessageKey::BackupAndRestore);
}

std::string HandKeptLocalizations::backupFromNewerVersion() const
{
    return resolveMessage(MessageKey::BackupFromNewerVersion);
}

std::string HandKeptLocalizations::backupSuccess() const
{
    return resolveMessage(MessageKey::BackupSuccess);
}

std::string HandKeptLocalizations::basicInfo() const
{
    return resolveMessage(MessageKey::BasicInfo);
}

std::string HandKeptLocalizations::basicStrategy() const
{
    return resolveMessage(MessageKey::BasicStrategy);
}

std::string HandKeptLocalizations::batchImport() const
{
    return resolveMessage(MessageKey::BatchImport);
}

std::string HandKeptLocalizations::batchLineInputTip() const
{
    return resolveMessage(MessageKey::BatchLineInputTip);
}

std::string HandKeptLocalizations::batchLinkInputTip() const
{
    return resolveMessage(MessageKey::BatchLinkInputTip);
}

// Both parameters are the same integer type, so swapped arguments would compile. The order in the
// array is what ties them to the message: toAdd is {0} and skipped is {1}. Calling it with 3 and 1
// gives the values "3" and "1". Neither number chooses a plural form, so one wording has to suit
// any pair.
std::string HandKeptLocalizations::batchPreviewTip(std::int64_t toAdd, std::int64_t skipped) const
{
    const std::string arguments[] = {std::to_string(toAdd), std::to_string(skipped)};
    return resolveMessage(MessageKey::BatchPreviewTip, arguments);
}

std::string HandKeptLocalizations::batchUrlInputTip() const
{
    return resolveMessage(MessageKey::BatchUrlInputTip);
}

std::string HandKeptLocalizations::binaryData() const
{
    return resolveMessage(MessageKey::BinaryData);
}

// Within the class this name hides functions called bind from outer scopes. Code added to a member
// body would have to qualify the outer one.
std::string HandKeptLocalizations::bind() const
{
    return resolveMessage(MessageKey::Bind);
}

std::string HandKeptLocalizations::blacklistMode() const
{
    return resolveMessage(MessageKey::BlacklistMode);
}

std::string HandKeptLocalizations::blockQuic() const
{
    return resolveMessage(MessageKey::BlockQuic);
}

std::string HandKeptLocalizations::bodyRewrite() const
{
    return resolveMessage(MessageKey::BodyRewrite);
}

std::string HandKeptLocalizations::brightness() const
{
    return resolveMessage(MessageKey::Brightness);
}

std::string HandKeptLocalizations::bypassDomain() const
{
    return resolveMessage(MessageKey::BypassDomain);
}

std::string HandKeptLocalizations::bypassDomainDesc() const
{
    return resolveMessage(MessageKey::BypassDomainDesc);
}

std::string HandKeptLocalizations::bypassPrivateRoute() const
{
    return resolveMessage(MessageKey::BypassPrivateRoute);
}

std::string HandKeptLocalizations::cache() const
{
    return resolveMessage(MessageKey::Cache);
}

std::string HandKeptLocalizations::cacheAlgorithm() const
{
    return resolveMessage(MessageKey::CacheAlgorithm);
}

std::string HandKeptLocalizations::cacheCorrupt() const
{
    return resolveMessage(MessageKey::CacheCorrupt);
}

std::string HandKeptLocalizations::cacheMaxSize() const
{
    return resolveMessage(MessageKey::CacheMaxSize);
}

std::string HandKeptLocalizations::cameraPermissionDesc() const
{
    return resolveMessage(MessageKey::CameraPermissionDesc);
}

std::string HandKeptLocalizations::cameraPermissionRequired() const
{
    return resolveMessage(MessageKey::CameraPermissionRequired);
}

std::string HandKeptLocalizations::cameraUnavailable() const
{
    return resolveMessage(MessageKey::CameraUnavailable);
}

std::string HandKeptLocalizations::cancel() const
{
    return resolveMessage(MessageKey::Cancel);
}

std::string HandKeptLocalizations::cancelSelectAll() const
{
    return resolveMessage(MessageKey::CancelSelectAll);
}

std::string HandKeptLocalizations::cannotSave() const
{
    return resolveMessage(MessageKey::CannotSave);
}

// The three accessors about an old certificate have a parameter of this name, which hides this
// label inside them.
std::string HandKeptLocalizations::certificate() const
{
    return resolveMessage(MessageKey::Certificate);
}

std::string HandKeptLocalizations::changeProxyFailedTip() const
{
    return resolveMessage(MessageKey::ChangeProxyFailedTip);
}

std::string HandKeptLocalizations::changelogBreaking() const
{
    return resolveMessage(MessageKey::ChangelogBreaking);
}

std::string HandKeptLocalizations::changelogFeatures() const
{
    return resolveMessage(MessageKey::ChangelogFeatures);
}

std::string HandKeptLocalizations::changelogFixes() const
{
    return resolveMessage(MessageKey::ChangelogFixes);
}

std::string HandKeptLocalizations::changelogPerformance() const
{
    return resolveMessage(MessageKey::ChangelogPerformance);
}

std::string HandKeptLocalizations::changelogReverts() const
{
    return resolveMessage(MessageKey::ChangelogReverts);
}

std::string HandKeptLocalizations::checkCertificate() const
{
    return resolveMessage(MessageKey::CheckCertificate);
}

std::string HandKeptLocalizations::checkCertificateDesc() const
{
    return resolveMessage(MessageKey::CheckCertificateDesc);
}

std::string HandKeptLocalizations::checkUpdate() const
{
    return resolveMessage(MessageKey::CheckUpdate);
}

std::string HandKeptLocalizations::checkUpdateError() const
{
    return resolveMessage(MessageKey::CheckUpdateError);
}

std::string HandKeptLocalizations::cipher() const
{
    return resolveMessage(MessageKey::Cipher);
}

std::string HandKeptLocalizations::clearData() const
{
    return resolveMessage(MessageKey::ClearData);
}

std::string HandKeptLocalizations::clearDataAndExitTip() const
{
    return resolveMessage(MessageKey::ClearDataAndExitTip);
}

// The reason for the failure comes from the caller and is put into the sentence as it stands;
// nothing here translates or shortens it.
std::string HandKeptLocalizations::clearDataFailed(std::string_view error) const
{
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::ClearDataFailed, arguments);
}

std::string HandKeptLocalizations::clearDnsCache() const
{
    return resolveMessage(MessageKey::ClearDnsCache);
}

// Unlike clearDataFailed, this takes no error text, so a caller that has a reason must show it in
// some other way.
std::string HandKeptLocalizations::clearDnsCacheFailed() const
{
    return resolveMessage(MessageKey::ClearDnsCacheFailed);
}

std::string HandKeptLocalizations::clearSearch() const
{
    return resolveMessage(MessageKey::ClearSearch);
}

std::string HandKeptLocalizations::clientFingerprint() const
{
    return resolveMessage(MessageKey::ClientFingerprint);
}

std::string HandKeptLocalizations::clipboardExport() const
{
    return resolveMessage(MessageKey::ClipboardExport);
}

std::string HandKeptLocalizations::clipboardImport() const
{
    return resolveMessage(MessageKey::ClipboardImport);
}

std::string HandKeptLocalizations::clipboardNoPackageNames() const
{
    return resolveMessage(MessageKey::ClipboardNoPackageNames);
}

std::string HandKeptLocalizations::clipboardWriteFailed() const
{
    return resolveMessage(MessageKey::ClipboardWriteFailed);
}

// Returns a caption and closes nothing. Inside the class the name hides any outer function called
// close.
std::string HandKeptLocalizations::close() const
{
    return resolveMessage(MessageKey::Close);
}

std::string HandKeptLocalizations::closeConnection() const
{
    return resolveMessage(MessageKey::CloseConnection);
}

std::string HandKeptLocalizations::closeConnections() const
{
    return resolveMessage(MessageKey::CloseConnections);
}

std::string HandKeptLocalizations::color() const
{
    return resolveMessage(MessageKey::Color);
}

std::string HandKeptLocalizations::colorStyle() const
{
    return resolveMessage(MessageKey::ColorStyle);
}

std::string HandKeptLocalizations::columns() const
{
    return resolveMessage(MessageKey::Columns);
}

std::string HandKeptLocalizations::compact() const
{
    return resolveMessage(MessageKey::Compact);
}

std::string HandKeptLocalizations::compatible() const
{
    return resolveMessage(MessageKey::Compatible);
}

std::string HandKeptLocalizations::confirm() const
{
    return resolveMessage(MessageKey::Confirm);
}

std::string HandKeptLocalizations::confirmClearAllData() const
{
    return resolveMessage(MessageKey::ConfirmClearAllData);
}

std::string HandKeptLocalizations::confirmDeleteProxyGroup() const
{
    return resolveMessage(MessageKey::ConfirmDeleteProxyGroup);
}

std::string HandKeptLocalizations::confirmExitWindow() const
{
    return resolveMessage(MessageKey::ConfirmExitWindow);
}

std::string HandKeptLocalizations::confirmForceCrashCore() const
{
    return resolveMessage(MessageKey::ConfirmForceCrashCore);
}

std::string HandKeptLocalizations::congestionControl() const
{
    return resolveMessage(MessageKey::CongestionControl);
}

std::string HandKeptLocalizations::congestionController() const
{
    return resolveMessage(MessageKey::CongestionController);
}

std::string HandKeptLocalizations::congestionControllerDesc() const
{
    return resolveMessage(MessageKey::CongestionControllerDesc);
}

// Returns a text and not a state. A std::string does not convert to bool, so using the result as a
// condition fails to compile and cannot quietly count as true.
std::string HandKeptLocalizations::connected() const
{
    return resolveMessage(MessageKey::Connected);
}

std::string HandKeptLocalizations::connecting() const
{
    return resolveMessage(MessageKey::Connecting);
}

// The singular and the plural caption are two separate keys. Neither is chosen by a number, so a
// caller with a count at hand gets no agreement from connection or connections.
std::string HandKeptLocalizations::connection() const
{
    return resolveMessage(MessageKey::Connection);
}

std::string HandKeptLocalizations::connectionStats() const
{
    return resolveMessage(MessageKey::ConnectionStats);
}

std::string HandKeptLocalizations::connectionStatsDesc() const
{
    return resolveMessage(MessageKey::ConnectionStatsDesc);
}

std::string HandKeptLocalizations::connections() const
{
    return resolveMessage(MessageKey::Connections);
}

std::string HandKeptLocalizations::connectivity() const
{
    return resolveMessage(MessageKey::Connectivity);
}

std::string HandKeptLocalizations::content() const
{
    return resolveMessage(MessageKey::Content);
}

std::string HandKeptLocalizations::contentNotEmpty() const
{
    return resolveMessage(MessageKey::ContentNotEmpty);
}

std::string HandKeptLocalizations::controlGlobalAddedRules() const
{
    return resolveMessage(MessageKey::ControlGlobalAddedRules);
}

// Returns a caption; the name has nothing to do with copying the object, which the compiler
// handles through the copy constructor.
std::string HandKeptLocalizations::copy() const
{
    return resolveMessage(MessageKey::Copy);
}

std::string HandKeptLocalizations::copyAsBase64() const
{
    return resolveMessage(MessageKey::CopyAsBase64);
}

std::string HandKeptLocalizations::copyAsCurl() const
{
    return resolveMessage(MessageKey::CopyAsCurl);
}

std::string HandKeptLocalizations::copyDestination() const
{
    return resolveMessage(MessageKey::CopyDestination);
}

std::string HandKeptLocalizations::copyEnvVar() const
{
    return resolveMessage(MessageKey::CopyEnvVar);
}

std::string HandKeptLocalizations::copyHost() const
{
    return resolveMessage(MessageKey::CopyHost);
}

std::string HandKeptLocalizations::copyLink() const
{
    return resolveMessage(MessageKey::CopyLink);
}

std::string HandKeptLocalizations::copyRequest() const
{
    return resolveMessage(MessageKey::CopyRequest);
}

std::string HandKeptLocalizations::copyResponse() const
{
    return resolveMessage(MessageKey::CopyResponse);
}

std::string HandKeptLocalizations::copyResponseBody() const
{
    return resolveMessage(MessageKey::CopyResponseBody);
}

std::string HandKeptLocalizations::copySuccess() const
{
    return resolveMessage(MessageKey::CopySuccess);
}

std::string HandKeptLocalizations::core() const
{
    return resolveMessage(MessageKey::Core);
}

// The code is written by std::to_string, which gives plain decimal digits with a minus sign where
// needed. A code of 4551 appears as "4551", and one that is usually written in hexadecimal would
// still appear in decimal.
std::string HandKeptLocalizations::coreBlockedByPolicyTip(std::int64_t errorCode) const
{
    const std::string arguments[] = {std::to_string(errorCode)};
    return resolveMessage(MessageKey::CoreBlockedByPolicyTip, arguments);
}

// No error code is taken here, in contrast to coreBlockedByPolicyTip, so a caller that has one
// loses it by choosing this text.
std::string HandKeptLocalizations::coreBlockedBySmartAppControlTip() const
{
    return resolveMessage(MessageKey::CoreBlockedBySmartAppControlTip);
}

std::string HandKeptLocalizations::coreStatus() const
{
    return resolveMessage(MessageKey::CoreStatus);
}

std::string HandKeptLocalizations::country() const
{
    return resolveMessage(MessageKey::Country);
}

// The short text stands apart from crashDetectedTip, which names a profile. They are two lookups,
// and a caller that wants both must ask for both.
std::string HandKeptLocalizations::crashDetected() const
{
    return resolveMessage(MessageKey::CrashDetected);
}

// The parameter hides the accessor profile() within this body. The name it carries is inserted
// unchanged as {0}.
std::string HandKeptLocalizations::crashDetectedTip(std::string_view profile) const
{
    const std::string arguments[] = {std::string(profile)};
    return resolveMessage(MessageKey::CrashDetectedTip, arguments);
}

std::string HandKeptLocalizations::crashTest() const
{
    return resolveMessage(MessageKey::CrashTest);
}

std::string HandKeptLocalizations::create() const
{
    return resolveMessage(MessageKey::Create);
}

// The address is inserted just as it is given. It is neither decoded nor shortened, so a long one
// makes a long message. The parameter also hides the accessor url() here.
std::string HandKeptLocalizations::createProfileFromUrlTip(std::string_view url) const
{
    const std::string arguments[] = {std::string(url)};
    return resolveMessage(MessageKey::CreateProfileFromUrlTip, arguments);
}

std::string HandKeptLocalizations::creationTime() const
{
    return resolveMessage(MessageKey::CreationTime);
}

std::string HandKeptLocalizations::currentOutboundDesc() const
{
    return resolveMessage(MessageKey::CurrentOutboundDesc);
}

std::string HandKeptLocalizations::custom() const
{
    return resolveMessage(MessageKey::Custom);
}

std::string HandKeptLocalizations::customColor() const
{
    return resolveMessage(MessageKey::CustomColor);
}

// Two renderings of one quantity travel together: count.text() as {0} and the caller's own
// countText as {1}. A translation may show either. The plural form follows count alone, so the
// caller has to make sure countText describes the same number, as nothing here compares them.
std::string HandKeptLocalizations::customImportDroppedSubRules(PluralCount count,
                                                               std::string_view countText) const
{
    // The order of the two values is the numbering used by the catalogs. If they changed places,
    // the translations would show the other rendering without any compile error.
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::CustomImportDroppedSubRules, arguments, &count);
}

// The error is the caller's own text, so this part of the message stays in whatever language it
// was written in.
std::string HandKeptLocalizations::customIssueCoreRejected(std::string_view error) const
{
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::CustomIssueCoreRejected, arguments);
}

// Two views of the same type follow each other, so the compiler cannot catch a swapped call. The
// proxy is {0} and the dialer is {1}; for proxy "A" and dialer "B" the values are "A" and "B" in
// that order, whichever a translation mentions first.
std::string HandKeptLocalizations::customIssueDialerLoop(std::string_view proxy,
                                                         std::string_view dialer) const
{
    const std::string arguments[] = {std::string(proxy), std::string(dialer)};
    return resolveMessage(MessageKey::CustomIssueDialerLoop, arguments);
}

// One name is enough, as the entries that share it have it in common. The parameter hides the
// accessor name() in this body.
std::string HandKeptLocalizations::customIssueDuplicateName(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueDuplicateName, arguments);
}

// There is no parameter because the missing name is the problem itself and leaves nothing to
// insert.
std::string HandKeptLocalizations::customIssueEmptyName() const
{
    return resolveMessage(MessageKey::CustomIssueEmptyName);
}

// The whole loop arrives as one ready-made string. How its members are joined, and in what order,
// is decided by the caller and is not subject to translation here.
std::string HandKeptLocalizations::customIssueGroupLoop(std::string_view loop) const
{
    const std::string arguments[] = {std::string(loop)};
    return resolveMessage(MessageKey::CustomIssueGroupLoop, arguments);
}

// The value inserted is a name, not the name's owner or position, so the message can be no more
// exact than the name it is given.
std::string HandKeptLocalizations::customIssueInvalidEmptyFallback(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueInvalidEmptyFallback, arguments);
}

// The label says where the filter is and becomes {0}; the error says what is wrong with it and
// becomes {1}. Both parameters hide accessors of the same names, label() and error(), so a call to
// either of those in this body would not compile.
std::string HandKeptLocalizations::customIssueInvalidFilter(std::string_view label,
                                                            std::string_view error) const
{
    const std::string arguments[] = {std::string(label), std::string(error)};
    return resolveMessage(MessageKey::CustomIssueInvalidFilter, arguments);
}

// Just the dialer that could not be found is passed. The proxy that refers to it is not, in
// contrast to customIssueDialerLoop, which takes both.
std::string HandKeptLocalizations::customIssueMissingDialer(std::string_view dialer) const
{
    const std::string arguments[] = {std::string(dialer)};
    return resolveMessage(MessageKey::CustomIssueMissingDialer, arguments);
}

// Although the parameter is a plural word, it is one string: several providers have to be joined
// before the call. It fills the single placeholder {0} and hides the accessor providers() here.
std::string HandKeptLocalizations::customIssueMissingProviders(std::string_view providers) const
{
    const std::string arguments[] = {std::string(providers)};
    return resolveMessage(MessageKey::CustomIssueMissingProviders, arguments);
}

// As no count goes with the names, the wording cannot change between one missing proxy and
// several.
std::string HandKeptLocalizations::customIssueMissingProxies(std::string_view names) const
{
    const std::string arguments[] = {std::string(names)};
    return resolveMessage(MessageKey::CustomIssueMissingProxies, arguments);
}

std::string HandKeptLocalizations::customIssueNoProxySource() const
{
    return resolveMessage(MessageKey::CustomIssueNoProxySource);
}

// This carries the same single value as customIssueDuplicateName under another key, so a caller
// has to pick the accessor that fits the fault it found.
std::string HandKeptLocalizations::customIssueReservedName(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueReservedName, arguments);
}

// The parameter is called count but is a plain integer and not a PluralCount, so it is inserted
// without choosing a plural form. With 1 and with 5 the same sentence is used, filled with "1" or
// "5". Changing the type alone would not be enough: the count would also have to be passed by
// address.
std::string HandKeptLocalizations::customIssuesSummary(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::CustomIssuesSummary, arguments);
}

// The singular word profile in the name is part of the key; there is no counterpart here that
// takes a profile name.
std::string HandKeptLocalizations::customProfile() const
{
    return resolveMessage(MessageKey::CustomProfile);
}

std::string HandKeptLocalizations::customResources() const
{
    return resolveMessage(MessageKey::CustomResources);
}

std::string HandKeptLocalizations::cut() const
{
    return resolveMessage(MessageKey::Cut);
}

std::string HandKeptLocalizations::dark() const
{
    return resolveMessage(MessageKey::Dark);
}

std::string HandKeptLocalizations::dashboard() const
{
    return resolveMessage(MessageKey::Dashboard);
}

std::string HandKeptLocalizations::dashboardAddableSection() const
{
    return resolveMessage(MessageKey::DashboardAddableSection);
}

std::string HandKeptLocalizations::databaseWriteFailedTip() const
{
    return resolveMessage(MessageKey::DatabaseWriteFailedTip);
}

// The parameter is named after its unit, but any PluralCount is accepted, fractions included.
// Turning a time span into days is left to the caller.
std::string HandKeptLocalizations::daysAgo(PluralCount days) const
{
    const std::string arguments[] = {days.text()};
    return resolveMessage(MessageKey::DaysAgo, arguments, &days);
}

// The short form is a key of its own with its own plural forms. It is not cut down from daysAgo,
// so a change to one wording leaves the other as it was.
std::string HandKeptLocalizations::daysAgoShort(PluralCount days) const
{
    const std::string arguments[] = {days.text()};
    return resolveMessage(MessageKey::DaysAgoShort, arguments, &days);
}

std::string HandKeptLocalizations::decryptUntrusted() const
{
    return resolveMessage(MessageKey::DecryptUntrusted);
}

std::string HandKeptLocalizations::defaultNameserverDesc() const
{
    return resolveMessage(MessageKey::DefaultNameserverDesc);
}

std::string HandKeptLocalizations::defaultSelected() const
{
    return resolveMessage(MessageKey::DefaultSelected);
}

// The key itself is DefaultText, so the accessor needs no trailing underscore, as it would if the
// key were the keyword default.
std::string HandKeptLocalizations::defaultText() const
{
    return resolveMessage(MessageKey::DefaultText);
}

std::string HandKeptLocalizations::definitionNotMap() const
{
    return resolveMessage(MessageKey::DefinitionNotMap);
}

std::string HandKeptLocalizations::delay() const
{
    return resolveMessage(MessageKey::Delay);
}

std::string HandKeptLocalizations::delayFailed() const
{
    return resolveMessage(MessageKey::DelayFailed);
}

std::string HandKeptLocalizations::delayTest() const
{
    return resolveMessage(MessageKey::DelayTest);
}

std::string HandKeptLocalizations::delayTestTimeout() const
{
    return resolveMessage(MessageKey::DelayTestTimeout);
}

// The underscore belongs to the C++ name alone, since delete is a keyword; the message key stays
// plain. The place in the file follows the key too: delete comes before deleteMultipTip because it
// is a prefix of it, although an underscore would sort after the capital M.
std::string HandKeptLocalizations::delete_() const
{
    return resolveMessage(MessageKey::Delete);
}

// What is to be deleted is described by a word from the caller. That word should already be in the
// user's language, because it goes into the sentence untouched. No number is passed, so the
// sentence cannot say how many.
std::string HandKeptLocalizations::deleteMultipTip(std::string_view kind) const
{
    const std::string arguments[] = {std::string(kind)};
    return resolveMessage(MessageKey::DeleteMultipTip, arguments);
}

// This is the counterpart of deleteMultipTip and has the same signature, so nothing but the chosen
// name tells the compiler or a reader which sentence is meant.
std::string HandKeptLocalizations::deleteTip(std::string_view item) const
{
    const std::string arguments[] = {std::string(item)};
    return resolveMessage(MessageKey::DeleteTip, arguments);
}

std::string HandKeptLocalizations::desc() const
{
    return resolveMessage(MessageKey::Desc);
}

std::string HandKeptLocalizations::destination() const
{
    return resolveMessage(MessageKey::Destination);
}

// The enumerator differs from the accessor in its first letter alone. Capitals further in, as in
// GeoIP, are kept, so a key spelled with Ip would be a different one.
std::string HandKeptLocalizations::destinationGeoIP() const
{
    return resolveMessage(MessageKey::DestinationGeoIP);
}

std::string HandKeptLocalizations::destinationIPASN() const
{
    return resolveMessage(MessageKey::DestinationIPASN);
}

// The subject is expected in display form. An empty one would leave the placeholder filled with
// nothing, as this accessor does not fall back to a general caption.
std::string HandKeptLocalizations::details(std::string_view subject) const
{
    const std::string arguments[] = {std::string(subject)};
    return resolveMessage(MessageKey::Details, arguments);
}

std::string HandKeptLocalizations::detectionTip() const
{
    return resolveMessage(MessageKey::DetectionTip);
}

std::string HandKeptLocalizations::developerMode() const
{
    return resolveMessage(MessageKey::DeveloperMode);
}

std::string HandKeptLocalizations::developerModeEnableTip() const
{
    return resolveMessage(MessageKey::DeveloperModeEnableTip);
}

std::string HandKeptLocalizations::dialerProxy() const
{
    return resolveMessage(MessageKey::DialerProxy);
}

// The text names the dialer and not the proxy that uses it. A caller that needs both names has to
// look to customIssueDialerLoop.
std::string HandKeptLocalizations::dialerProxyLoopStopped(std::string_view dialer) const
{
    const std::string arguments[] = {std::string(dialer)};
    return resolveMessage(MessageKey::DialerProxyLoopStopped, arguments);
}

std::string HandKeptLocalizations::dialog() const
{
    return resolveMessage(MessageKey::Dialog);
}

// Fixed captions such as this one are looked up afresh on each call. Nothing is cached here, so a
// change of language takes effect with the next call, while strings already handed out keep their
// old wording.
std::string HandKeptLocalizations::direct() const
{
    return resolveMessage(MessageKey::Direct);
}

std::string HandKeptLocalizations::directNameserverDesc() const
{
    return resolveMessage(MessageKey::DirectNameserverDesc);
}

std::string HandKeptLocalizations::disableIcmpForwarding() const
{
    return resolveMessage(MessageKey::DisableIcmpForwarding);
}

std::string HandKeptLocalizations::disableIcmpForwardingDesc() const
{
    return resolveMessage(MessageKey::DisableIcmpForwardingDesc);
}

std::string HandKeptLocalizations::disableKeepAlive() const
{
    return resolveMessage(MessageKey::DisableKeepAlive);
}

// The run of capitals in UDP is part of the key and is carried over to the enumerator unchanged.
std::string HandKeptLocalizations::disableUDP() const
{
    return resolveMessage(MessageKey::DisableUDP);
}

// This is a caption for display and says nothing about whether something is disabled. It is also a
// separate key from enabled, so neither is derived from the other.
std::string HandKeptLocalizations::disabled() const
{
    return resolveMessage(MessageKey::Disabled);
}

std::string HandKeptLocalizations::discardChanges() const
{
    return resolveMessage(MessageKey::DiscardChanges);
}

std::string HandKeptLocalizations::disclaimer() const
{
    return resolveMessage(MessageKey::Disclaimer);
}

// Content and title are separate keys throughout the disclaimer texts. Nothing here ties a pair
// together, so a caller has to take both with the same stem; mixing stems would compile and show a
// heading over the wrong paragraph.
std::string HandKeptLocalizations::disclaimerAcceptContent() const
{
    return resolveMessage(MessageKey::DisclaimerAcceptContent);
}

std::string HandKeptLocalizations::disclaimerAcceptTitle() const
{
    return resolveMessage(MessageKey::DisclaimerAcceptTitle);
}

std::string HandKeptLocalizations::disclaimerAcknowledgeLabel() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeLabel);
}

std::string HandKeptLocalizations::disclaimerAcknowledgeTip() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeTip);
}

std::string HandKeptLocalizations::disclaimerAcknowledgeTitle() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeTitle);
}

std::string HandKeptLocalizations::disclaimerChangesContent() const
{
    return resolveMessage(MessageKey::DisclaimerChangesContent);
}

std::string HandKeptLocalizations::disclaimerChangesTitle() const
{
    return resolveMessage(MessageKey::DisclaimerChangesTitle);
}

std::string HandKeptLocalizations::disclaimerDesc() const
{
    return resolveMessage(MessageKey::DisclaimerDesc);
}

std::string HandKeptLocalizations::disclaimerLiabilityContent() const
{
    return resolveMessage(MessageKey::DisclaimerLiabilityContent);
}

std::string HandKeptLocalizations::disclaimerLiabilityTitle() const
{
    return resolveMessage(MessageKey::DisclaimerLiabilityTitle);
}

std::string HandKeptLocalizations::disclaimerLicenseContent() const
{
    return resolveMessage(MessageKey::DisclaimerLicenseContent);
}

std::string HandKeptLocalizations::disclaimerLicenseTitle() const
{
    return resolveMessage(MessageKey::DisclaimerLicenseTitle);
}

// This one has no title to go with it, unlike the sections around it whose names end in Content
// and Title.
std::string HandKeptLocalizations::disclaimerNoServiceStatement() const
{
    return resolveMessage(MessageKey::DisclaimerNoServiceStatement);
}

std::string HandKeptLocalizations::disclaimerPrivacyContent() const
{
    return resolveMessage(MessageKey::DisclaimerPrivacyContent);
}

std::string HandKeptLocalizations::disclaimerPrivacyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerPrivacyTitle);
}

std::string HandKeptLocalizations::disclaimerResponsibilityContent() const
{
    return resolveMessage(MessageKey::DisclaimerResponsibilityContent);
}

std::string HandKeptLocalizations::disclaimerResponsibilityTitle() const
{
    return resolveMessage(MessageKey::DisclaimerResponsibilityTitle);
}

// The hint, the mismatch message, the tip and the title of this step are four lookups. Comparing
// what the user typed is not done here; the caller decides when the mismatch text is due.
std::string HandKeptLocalizations::disclaimerRestateHint() const
{
    return resolveMessage(MessageKey::DisclaimerRestateHint);
}

std::string HandKeptLocalizations::disclaimerRestateMismatch() const
{
    return resolveMessage(MessageKey::DisclaimerRestateMismatch);
}

std::string HandKeptLocalizations::disclaimerRestateTip() const
{
    return resolveMessage(MessageKey::DisclaimerRestateTip);
}

std::string HandKeptLocalizations::disclaimerRestateTitle() const
{
    return resolveMessage(MessageKey::DisclaimerRestateTitle);
}

std::string HandKeptLocalizations::disclaimerSoftwareContent() const
{
    return resolveMessage(MessageKey::DisclaimerSoftwareContent);
}

std::string HandKeptLocalizations::disclaimerSoftwareTitle() const
{
    return resolveMessage(MessageKey::DisclaimerSoftwareTitle);
}

std::string HandKeptLocalizations::disclaimerThirdPartyContent() const
{
    return resolveMessage(MessageKey::DisclaimerThirdPartyContent);
}

std::string HandKeptLocalizations::disclaimerThirdPartyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerThirdPartyTitle);
}

std::string HandKeptLocalizations::disclaimerUsageContent() const
{
    return resolveMessage(MessageKey::DisclaimerUsageContent);
}

std::string HandKeptLocalizations::disclaimerUsageTitle() const
{
    return resolveMessage(MessageKey::DisclaimerUsageTitle);
}

std::string HandKeptLocalizations::disclaimerWarrantyContent() const
{
    return resolveMessage(MessageKey::DisclaimerWarrantyContent);
}

std::string HandKeptLocalizations::disclaimerWarrantyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerWarrantyTitle);
}

std::string HandKeptLocalizations::disconnected() const
{
    return resolveMessage(MessageKey::Disconnected);
}

std::string HandKeptLocalizations::discoverNewVersion() const
{
    return resolveMessage(MessageKey::DiscoverNewVersion);
}

// This is the success text for the action whose caption is clearDnsCache and whose failure text is
// clearDnsCacheFailed. The three names do not share a stem, so a search for one will not turn up
// the others.
std::string HandKeptLocalizations::dnsCacheCleared() const
{
    return resolveMessage(MessageKey::DnsCacheCleared);
}

// DnsHijackDesc comes before DnsHijacking because the capital D sorts before the small i, though
// the description belongs with the longer name.
std::string HandKeptLocalizations::dnsHijackDesc() const
{
    return resolveMessage(MessageKey::DnsHijackDesc);
}

std::string HandKeptLocalizations::dnsHijacking() const
{
    return resolveMessage(MessageKey::DnsHijacking);
}

std::string HandKeptLocalizations::dnsMode() const
{
    return resolveMessage(MessageKey::DnsMode);
}

std::string HandKeptLocalizations::dnsOverrideDesc() const
{
    return resolveMessage(MessageKey::DnsOverrideDesc);
}

std::string HandKeptLocalizations::dnsQueries() const
{
    return resolveMessage(MessageKey::DnsQueries);
}

std::string HandKeptLocalizations::docked() const
{
    return resolveMessage(MessageKey::Docked);
}

// The singular caption is used as a plain word. Names such as bypassDomain are complete keys of
// their own and are not put together from this one, so that translators can inflect the whole
// phrase.
std::string HandKeptLocalizations::domain() const
{
    return resolveMessage(MessageKey::Domain);
}

std::string HandKeptLocalizations::done() const
{
    return resolveMessage(MessageKey::Done);
}

std::string HandKeptLocalizations::download() const
{
    return resolveMessage(MessageKey::Download);
}

std::string HandKeptLocalizations::downloadBandwidth() const
{
    return resolveMessage(MessageKey::DownloadBandwidth);
}

std::string HandKeptLocalizations::downloadingUpdate() const
{
    return resolveMessage(MessageKey::DownloadingUpdate);
}

std::string HandKeptLocalizations::duration() const
{
    return resolveMessage(MessageKey::Duration);
}

std::string HandKeptLocalizations::edit() const
{
    return resolveMessage(MessageKey::Edit);
}

std::string HandKeptLocalizations::editDashboard() const
{
    return resolveMessage(MessageKey::EditDashboard);
}

std::string HandKeptLocalizations::editGlobalRules() const
{
    return resolveMessage(MessageKey::EditGlobalRules);
}

std::string HandKeptLocalizations::editProxy() const
{
    return resolveMessage(MessageKey::EditProxy);
}

std::string HandKeptLocalizations::editProxyGroup() const
{
    return resolveMessage(MessageKey::EditProxyGroup);
}

std::string HandKeptLocalizations::editRule() const
{
    return resolveMessage(MessageKey::EditRule);
}

std::string HandKeptLocalizations::editSsid() const
{
    return resolveMessage(MessageKey::EditSsid);
}

std::string HandKeptLocalizations::editorUnavailable() const
{
    return resolveMessage(MessageKey::EditorUnavailable);
}

std::string HandKeptLocalizations::elapsed() const
{
    return resolveMessage(MessageKey::Elapsed);
}

std::string HandKeptLocalizations::emptyFallback() const
{
    return resolveMessage(MessageKey::EmptyFallback);
}

// The label is the display name of the field at fault. It goes into the sentence as {0}, and
// within this body it hides the accessor label().
std::string HandKeptLocalizations::emptyTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::EmptyTip, arguments);
}

std::string HandKeptLocalizations::en() const
{
    return resolveMessage(MessageKey::En);
}

// A caption again and not a flag: the result is text and cannot be tested as a condition.
std::string HandKeptLocalizations::enabled() const
{
    return resolveMessage(MessageKey::Enabled);
}

// Returns one text, in contrast to entries() on a MessageLookup, which gives the catalog's rows.
// The names are alike but the types are not.
std::string HandKeptLocalizations::entries() const
{
    return resolveMessage(MessageKey::Entries);
}

// This is the word used as a caption. The error parameters of other accessors hide it inside their
// bodies and carry the actual message.
std::string HandKeptLocalizations::error() const
{
    return resolveMessage(MessageKey::Error);
}

std::string HandKeptLocalizations::errorDetails() const
{
    return resolveMessage(MessageKey::ErrorDetails);
}

std::string HandKeptLocalizations::es() const
{
    return resolveMessage(MessageKey::Es);
}

std::string HandKeptLocalizations::exclude() const
{
    return resolveMessage(MessageKey::Exclude);
}

std::string HandKeptLocalizations::excludeDstPort() const
{
    return resolveMessage(MessageKey::ExcludeDstPort);
}

std::string HandKeptLocalizations::excludeFilter() const
{
    return resolveMessage(MessageKey::ExcludeFilter);
}

std::string HandKeptLocalizations::excludeInterface() const
{
    return resolveMessage(MessageKey::ExcludeInterface);
}

std::string HandKeptLocalizations::excludeSrcPort() const
{
    return resolveMessage(MessageKey::ExcludeSrcPort);
}

std::string HandKeptLocalizations::excludeSsids() const
{
    return resolveMessage(MessageKey::ExcludeSsids);
}

std::string HandKeptLocalizations::excludeSsidsDesc() const
{
    return resolveMessage(MessageKey::ExcludeSsidsDesc);
}

std::string HandKeptLocalizations::excludeUid() const
{
    return resolveMessage(MessageKey::ExcludeUid);
}

// This follows the same pattern as emptyTip: one field name in, one sentence out. The value that
// already exists is not passed, so the message can name the field but not the clash.
std::string HandKeptLocalizations::existsTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::ExistsTip, arguments);
}

// Returns a caption and does not end the program. Inside this class the name hides the C library
// function exit, which would have to be written with its scope.
std::string HandKeptLocalizations::exit() const
{
    return resolveMessage(MessageKey::Exit);
}

std::string HandKeptLocalizations::exitFullScreen() const
{
    return resolveMessage(MessageKey::ExitFullScreen);
}

std::string HandKeptLocalizations::exitNodes() const
{
    return resolveMessage(MessageKey::ExitNodes);
}

std::string HandKeptLocalizations::expectedStatus() const
{
    return resolveMessage(MessageKey::ExpectedStatus);
}

std::string HandKeptLocalizations::expireTime() const
{
    return resolveMessage(MessageKey::ExpireTime);
}

std::string HandKeptLocalizations::exportCertificate() const
{
    return resolveMessage(MessageKey::ExportCertificate);
}

// The word export is a C++ keyword on its own, but as part of a longer identifier it needs no
// underscore.
std::string HandKeptLocalizations::exportFile() const
{
    return resolveMessage(MessageKey::ExportFile);
}

std::string HandKeptLocalizations::exportHar() const
{
    return resolveMessage(MessageKey::ExportHar);
}

std::string HandKeptLocalizations::exportLogs() const
{
    return resolveMessage(MessageKey::ExportLogs);
}

std::string HandKeptLocalizations::exportSuccess() const
{
    return resolveMessage(MessageKey::ExportSuccess);
}

std::string HandKeptLocalizations::extend() const
{
    return resolveMessage(MessageKey::Extend);
}

std::string HandKeptLocalizations::extendMode() const
{
    return resolveMessage(MessageKey::ExtendMode);
}

std::string HandKeptLocalizations::extendScript() const
{
    return resolveMessage(MessageKey::ExtendScript);
}

std::string HandKeptLocalizations::externalController() const
{
    return resolveMessage(MessageKey::ExternalController);
}

std::string HandKeptLocalizations::externalControllerDesc() const
{
    return resolveMessage(MessageKey::ExternalControllerDesc);
}

std::string HandKeptLocalizations::externalControllerSecret() const
{
    return resolveMessage(MessageKey::ExternalControllerSecret);
}

std::string HandKeptLocalizations::externalLink() const
{
    return resolveMessage(MessageKey::ExternalLink);
}

std::string HandKeptLocalizations::extraLarge() const
{
    return resolveMessage(MessageKey::ExtraLarge);
}

std::string HandKeptLocalizations::fade() const
{
    return resolveMessage(MessageKey::Fade);
}

// A std::int64_t goes in and no count pointer goes out, so the wording is the same for one failure
// as for many. Zero is not treated apart: it is shown as "0", and hiding the message in that case
// is up to the caller.
std::string HandKeptLocalizations::failedCount(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::FailedCount, arguments);
}

// The item is {0} and the error is {1}. As both are views, a swapped call would compile and read
// the wrong way round. An empty error still fills its slot, and punctuation around the placeholder
// would remain.
std::string HandKeptLocalizations::failedItem(std::string_view item, std::string_view error) const
{
    const std::string arguments[] = {std::string(item), std::string(error)};
    return resolveMessage(MessageKey::FailedItem, arguments);
}

std::string HandKeptLocalizations::fakeipFilter() const
{
    return resolveMessage(MessageKey::FakeipFilter);
}

std::string HandKeptLocalizations::fakeipFilterDesc() const
{
    return resolveMessage(MessageKey::FakeipFilterDesc);
}

std::string HandKeptLocalizations::fakeipFilterMode() const
{
    return resolveMessage(MessageKey::FakeipFilterMode);
}

std::string HandKeptLocalizations::fakeipRange() const
{
    return resolveMessage(MessageKey::FakeipRange);
}

// The digit is part of the key. It is a key in its own right, so the text for the plain range is
// neither reused nor extended here.
std::string HandKeptLocalizations::fakeipRange6() const
{
    return resolveMessage(MessageKey::FakeipRange6);
}

std::string HandKeptLocalizations::fakeipTtl() const
{
    return resolveMessage(MessageKey::FakeipTtl);
}

std::string HandKeptLocalizations::fallbackDesc() const
{
    return resolveMessage(MessageKey::FallbackDesc);
}

std::string HandKeptLocalizations::fallbackFilter() const
{
    return resolveMessage(MessageKey::FallbackFilter);
}

// The descriptions of the fallback filter are one key for each part, with the part's name in the
// middle: Domain, Geosite and Ipcidr. There is no accessor that takes the part as a parameter, so
// a new part needs a new key and a new accessor.
std::string HandKeptLocalizations::fallbackFilterDomainDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterDomainDesc);
}

std::string HandKeptLocalizations::fallbackFilterGeositeDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterGeositeDesc);
}

std::string HandKeptLocalizations::fallbackFilterIpcidrDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterIpcidrDesc);
}

std::string HandKeptLocalizations::file() const
{
    return resolveMessage(MessageKey::File);
}

std::string HandKeptLocalizations::fileIsUpdate() const
{
    return resolveMessage(MessageKey::FileIsUpdate);
}

// The singular and the plural are two fixed captions. Using filters for a list of one is the
// caller's choice, as no number is seen here.
std::string HandKeptLocalizations::filter() const
{
    return resolveMessage(MessageKey::Filter);
}

std::string HandKeptLocalizations::filters() const
{
    return resolveMessage(MessageKey::Filters);
}

std::string HandKeptLocalizations::findProcessMode() const
{
    return resolveMessage(MessageKey::FindProcessMode);
}

std::string HandKeptLocalizations::floating() const
{
    return resolveMessage(MessageKey::Floating);
}

std::string HandKeptLocalizations::followProfile() const
{
    return resolveMessage(MessageKey::FollowProfile);
}

std::string HandKeptLocalizations::followSystem() const
{
    return resolveMessage(MessageKey::FollowSystem);
}

std::string HandKeptLocalizations::fontFamily() const
{
    return resolveMessage(MessageKey::FontFamily);
}

std::string HandKeptLocalizations::fontSize() const
{
    return resolveMessage(MessageKey::FontSize);
}

std::string HandKeptLocalizations::forceDnsMapping() const
{
    return resolveMessage(MessageKey::ForceDnsMapping);
}

std::string HandKeptLocalizations::forceDnsMappingDesc() const
{
    return resolveMessage(MessageKey::ForceDnsMappingDesc);
}

std::string HandKeptLocalizations::forceDomain() const
{
    return resolveMessage(MessageKey::ForceDomain);
}

std::string HandKeptLocalizations::forceDomainDesc() const
{
    return resolveMessage(MessageKey::ForceDomainDesc);
}

std::string HandKeptLocalizations::forceRestartCoreTip() const
{
    return resolveMessage(MessageKey::ForceRestartCoreTip);
}

std::string HandKeptLocalizations::fr() const
{
    return resolveMessage(MessageKey::Fr);
}

std::string HandKeptLocalizations::general() const
{
    return resolveMessage(MessageKey::General);
}

std::string HandKeptLocalizations::generalOverrideDesc() const
{
    return resolveMessage(MessageKey::GeneralOverrideDesc);
}

std::string HandKeptLocalizations::generateCertificate() const
{
    return resolveMessage(MessageKey::GenerateCertificate);
}

std::string HandKeptLocalizations::geoResources() const
{
    return resolveMessage(MessageKey::GeoResources);
}

// The resource name is copied into the message and is not itself looked up, so a translated name
// has to be resolved first and passed in.
std::string HandKeptLocalizations::geoSkipped(std::string_view resource) const
{
    const std::string arguments[] = {std::string(resource)};
    return resolveMessage(MessageKey::GeoSkipped, arguments);
}

// The outcome is expressed by the choice of accessor: geoSkipped and geoUpdated take the same
// value, and there is no flag to tell them apart.
std::string HandKeptLocalizations::geoUpdated(std::string_view resource) const
{
    const std::string arguments[] = {std::string(resource)};
    return resolveMessage(MessageKey::GeoUpdated, arguments);
}

std::string HandKeptLocalizations::geodataLoader() const
{
    return resolveMessage(MessageKey::GeodataLoader);
}

std::string HandKeptLocalizations::global() const
{
    return resolveMessage(MessageKey::Global);
}

std::string HandKeptLocalizations::go() const
{
    return resolveMessage(MessageKey::Go);
}

std::string HandKeptLocalizations::goDownload() const
{
    return resolveMessage(MessageKey::GoDownload);
}

std::string HandKeptLocalizations::goToConfigureAddedRules() const
{
    return resolveMessage(MessageKey::GoToConfigureAddedRules);
}

std::string HandKeptLocalizations::goToConfigureScript() const
{
    return resolveMessage(MessageKey::GoToConfigureScript);
}

std::string HandKeptLocalizations::grid() const
{
    return resolveMessage(MessageKey::Grid);
}

std::string HandKeptLocalizations::groupBy() const
{
    return resolveMessage(MessageKey::GroupBy);
}

// This is the form that agrees with its number. The address of the parameter is valid for the call
// because the parameter is a local copy that lives until the accessor returns.
std::string HandKeptLocalizations::groupCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::GroupCount, arguments, &count);
}

// This caption carries no number at all. A caller that prints its own figure beside it gets no
// agreement between the two, which groupCount would provide.
std::string HandKeptLocalizations::groupCountUnit() const
{
    return resolveMessage(MessageKey::GroupCountUnit);
}

// In spite of the similar name this does not behave like groupCount: the number is a plain
// integer, goes in as digits and has no effect on the wording.
std::string HandKeptLocalizations::groupTimeoutCount(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::GroupTimeoutCount, arguments);
}

std::string HandKeptLocalizations::hasCacheChange() const
{
    return resolveMessage(MessageKey::HasCacheChange);
}

std::string HandKeptLocalizations::hashByInUser() const
{
    return resolveMessage(MessageKey::HashByInUser);
}

std::string HandKeptLocalizations::headerRewrite() const
{
    return resolveMessage(MessageKey::HeaderRewrite);
}

std::string HandKeptLocalizations::healthCheck() const
{
    return resolveMessage(MessageKey::HealthCheck);
}

std::string HandKeptLocalizations::helperCorruptTip() const
{
    return resolveMessage(MessageKey::HelperCorruptTip);
}

std::string HandKeptLocalizations::hex() const
{
    return resolveMessage(MessageKey::Hex);
}

std::string HandKeptLocalizations::hideFromList() const
{
    return resolveMessage(MessageKey::HideFromList);
}

std::string HandKeptLocalizations::hideIp() const
{
    return resolveMessage(MessageKey::HideIp);
}

std::string HandKeptLocalizations::hidePassword() const
{
    return resolveMessage(MessageKey::HidePassword);
}

std::string HandKeptLocalizations::hideTimeoutProxies() const
{
    return resolveMessage(MessageKey::HideTimeoutProxies);
}

std::string HandKeptLocalizations::hopInterval() const
{
    return resolveMessage(MessageKey::HopInterval);
}

// The parameter host of the two tips about decrypting and excluding a host hides this label in
// their bodies.
std::string HandKeptLocalizations::host() const
{
    return resolveMessage(MessageKey::Host);
}

std::string HandKeptLocalizations::hostname() const
{
    return resolveMessage(MessageKey::Hostname);
}

// The action is the one that already holds the key combination, given in display form. The
// combination itself is not passed, so the message cannot repeat it.
std::string HandKeptLocalizations::hotkeyConflictWith(std::string_view action) const
{
    const std::string arguments[] = {std::string(action)};
    return resolveMessage(MessageKey::HotkeyConflictWith, arguments);
}

std::string HandKeptLocalizations::hotkeyDesc() const
{
    return resolveMessage(MessageKey::HotkeyDesc);
}

std::string HandKeptLocalizations::hotkeyManagement() const
{
    return resolveMessage(MessageKey::HotkeyManagement);
}

// Several modifiers are given as one string. Their order and the words or signs between them are
// fixed before the call, so a translation can move the list as a whole but not change its inside.
std::string HandKeptLocalizations::hotkeyNeedsModifier(std::string_view modifiers) const
{
    const std::string arguments[] = {std::string(modifiers)};
    return resolveMessage(MessageKey::HotkeyNeedsModifier, arguments);
}

std::string HandKeptLocalizations::hotkeyNotSet() const
{
    return resolveMessage(MessageKey::HotkeyNotSet);
}

std::string HandKeptLocalizations::hotkeyUnavailable() const
{
    return resolveMessage(MessageKey::HotkeyUnavailable);
}

// This is the bare unit caption with no number. In hoursAgo and hoursAgoShort a parameter of the
// same name takes its place.
std::string HandKeptLocalizations::hours() const
{
    return resolveMessage(MessageKey::Hours);
}

// The count serves as the text for {0} and, by address, as the selector of the plural form.
// Rounding down to whole hours has to be done beforehand: a value of 1.5 would be passed on as a
// fraction.
std::string HandKeptLocalizations::hoursAgo(PluralCount hours) const
{
    const std::string arguments[] = {hours.text()};
    return resolveMessage(MessageKey::HoursAgo, arguments, &hours);
}

// The key is separate from that of hoursAgo, so a language may need plural forms in the long text
// and none in the short one. The count is passed either way, as the choice belongs to the catalog.
std::string HandKeptLocalizations::hoursAgoShort(PluralCount hours) const
{
    const std::string arguments[] = {hours.text()};
    return resolveMessage(MessageKey::HoursAgoShort, arguments, &hours);
}

// Digits sort before letters, which is why this key stands ahead of those that begin with
// httpBody.
std::string HandKeptLocalizations::http2() const
{
    return resolveMessage(MessageKey::Http2);
}

// The states of a body that cannot be shown in full have one accessor each. This one and
// httpBodyTruncated need no detail, whereas httpBodyUndecoded names the encoding.
std::string HandKeptLocalizations::httpBodyNotKept() const
{
    return resolveMessage(MessageKey::HttpBodyNotKept);
}

std::string HandKeptLocalizations::httpBodyProtobufGuess() const
{
    return resolveMessage(MessageKey::HttpBodyProtobufGuess);
}

std::string HandKeptLocalizations::httpBodyTruncated() const
{
    return resolveMessage(MessageKey::HttpBodyTruncated);
}

// The encoding is inserted as received, so a token taken from a header shows up in its original
// spelling and case.
std::string HandKeptLocalizations::httpBodyUndecoded(std::string_view encoding) const
{
    const std::string arguments[] = {std::string(encoding)};
    return resolveMessage(MessageKey::HttpBodyUndecoded, arguments);
}

std::string HandKeptLocalizations::httpCapture() const
{
    return resolveMessage(MessageKey::HttpCapture);
}

std::string HandKeptLocalizations::httpCaptureDesc() const
{
    return resolveMessage(MessageKey::HttpCaptureDesc);
}

std::string HandKeptLocalizations::httpCaptureLimit() const
{
    return resolveMessage(MessageKey::HttpCaptureLimit);
}

// Both limits arrive as finished texts and not as numbers, so units and rounding are the caller's
// concern. The memory limit is {0} and the body limit is {1}; the compiler would accept them the
// other way round, and the sentence would then state each figure for the wrong thing.
std::string HandKeptLocalizations::httpCaptureLimitDesc(std::string_view memoryLimit,
                                                        std::string_view bodyLimit) const
{
    const std::string arguments[] = {std::string(memoryLimit), std::string(bodyLimit)};
    return resolveMessage(MessageKey::HttpCaptureLimitDesc, arguments);
}

std::string HandKeptLocalizations::httpCaptureNoHosts() const
{
    return resolveMessage(MessageKey::HttpCaptureNoHosts);
}

std::string HandKeptLocalizations::httpCaptureOff() const
{
    return resolveMessage(MessageKey::HttpCaptureOff);
}

// The body text and its title are two keys with one stem, so a dialog that shows both makes two
// calls.
std::string HandKeptLocalizations::httpExportPrivate() const
{
    return resolveMessage(MessageKey::HttpExportPrivate);
}

std::string HandKeptLocalizations::httpExportPrivateTitle() const
{
    return resolveMessage(MessageKey::HttpExportPrivateTitle);
}

// A cleared request and a missing one have different texts. Which of the two applies is not worked
// out here.
std::string HandKeptLocalizations::httpRequestCleared() const
{
    return resolveMessage(MessageKey::HttpRequestCleared);
}

std::string HandKeptLocalizations::httpRequests() const
{
    return resolveMessage(MessageKey::HttpRequests);
}

std::string HandKeptLocalizations::httpRequestsMissing() const
{
    return resolveMessage(MessageKey::HttpRequestsMissing);
}

std::string HandKeptLocalizations::httpsDecryption() const
{
    return resolveMessage(MessageKey::HttpsDecryption);
}

std::string HandKeptLocalizations::hue() const
{
    return resolveMessage(MessageKey::Hue);
}

std::string HandKeptLocalizations::icon() const
{
    return resolveMessage(MessageKey::Icon);
}

std::string HandKeptLocalizations::iconRecords() const
{
    return resolveMessage(MessageKey::IconRecords);
}

std::string HandKeptLocalizations::iconSets() const
{
    return resolveMessage(MessageKey::IconSets);
}

std::string HandKeptLocalizations::iconSetsEmptyTip() const
{
    return resolveMessage(MessageKey::IconSetsEmptyTip);
}

std::string HandKeptLocalizations::iconStyle() const
{
    return resolveMessage(MessageKey::IconStyle);
}

// The choices of icon style are separate accessors named after each choice. Mapping a stored
// setting to one of them takes a switch on the caller's side, and a new choice needs a new key.
std::string HandKeptLocalizations::iconStyleFilled() const
{
    return resolveMessage(MessageKey::IconStyleFilled);
}

std::string HandKeptLocalizations::iconStyleHidden() const
{
    return resolveMessage(MessageKey::IconStyleHidden);
}

std::string HandKeptLocalizations::iconStylePlain() const
{
    return resolveMessage(MessageKey::IconStylePlain);
}

std::string HandKeptLocalizations::iconUrl() const
{
    return resolveMessage(MessageKey::IconUrl);
}

std::string HandKeptLocalizations::ignoreBatteryOptimization() const
{
    return resolveMessage(MessageKey::IgnoreBatteryOptimization);
}

// The word import has a special meaning in C++20, but only at the start of a module directive. As
// a member name it is an ordinary identifier, so no underscore is added.
std::string HandKeptLocalizations::import() const
{
    return resolveMessage(MessageKey::Import);
}

std::string HandKeptLocalizations::importConfigInvalid() const
{
    return resolveMessage(MessageKey::ImportConfigInvalid);
}

std::string HandKeptLocalizations::importConfigReplaceTip() const
{
    return resolveMessage(MessageKey::ImportConfigReplaceTip);
}

std::string HandKeptLocalizations::importFile() const
{
    return resolveMessage(MessageKey::ImportFile);
}

std::string HandKeptLocalizations::importFromLink() const
{
    return resolveMessage(MessageKey::ImportFromLink);
}

// A separate key from importFromLink, although both names speak of an address; the two texts can
// differ in any catalog.
std::string HandKeptLocalizations::importUrl() const
{
    return resolveMessage(MessageKey::ImportUrl);
}

std::string HandKeptLocalizations::inProgress() const
{
    return resolveMessage(MessageKey::InProgress);
}

std::string HandKeptLocalizations::inbound() const
{
    return resolveMessage(MessageKey::Inbound);
}

std::string HandKeptLocalizations::includeInterface() const
{
    return resolveMessage(MessageKey::IncludeInterface);
}

std::string HandKeptLocalizations::includeInterfaceDesc() const
{
    return resolveMessage(MessageKey::IncludeInterfaceDesc);
}

std::string HandKeptLocalizations::includeUid() const
{
    return resolveMessage(MessageKey::IncludeUid);
}

std::string HandKeptLocalizations::infiniteTime() const
{
    return resolveMessage(MessageKey::InfiniteTime);
}

// The caption for the step and the texts for its failure, initFailed and initFailedTip, are
// separate lookups. The tip has no placeholder, so a technical reason has to be shown beside it.
std::string HandKeptLocalizations::init() const
{
    return resolveMessage(MessageKey::Init);
}

std::string HandKeptLocalizations::initFailed() const
{
    return resolveMessage(MessageKey::InitFailed);
}

std::string HandKeptLocalizations::initFailedTip() const
{
    return resolveMessage(MessageKey::InitFailedTip);
}

std::string HandKeptLocalizations::initiator() const
{
    return resolveMessage(MessageKey::Initiator);
}

std::string HandKeptLocalizations::initiatorShort() const
{
    return resolveMessage(MessageKey::InitiatorShort);
}

std::string HandKeptLocalizations::inputProxyGroupName() const
{
    return resolveMessage(MessageKey::InputProxyGroupName);
}

std::string HandKeptLocalizations::inputRuleContent() const
{
    return resolveMessage(MessageKey::InputRuleContent);
}

std::string HandKeptLocalizations::installCertificate() const
{
    return resolveMessage(MessageKey::InstallCertificate);
}

std::string HandKeptLocalizations::installCertificateSuccess() const
{
    return resolveMessage(MessageKey::InstallCertificateSuccess);
}

std::string HandKeptLocalizations::installedAppsPermissionDeniedMessage() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionDeniedMessage);
}

std::string HandKeptLocalizations::installedAppsPermissionDesc() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionDesc);
}

std::string HandKeptLocalizations::installedAppsPermissionRequired() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionRequired);
}

std::string HandKeptLocalizations::installedFonts() const
{
    return resolveMessage(MessageKey::InstalledFonts);
}

std::string HandKeptLocalizations::intelligentSelected() const
{
    return resolveMessage(MessageKey::IntelligentSelected);
}

std::string HandKeptLocalizations::interfaceName() const
{
    return resolveMessage(MessageKey::InterfaceName);
}

// The caption for the setting comes first and its three choices follow as keys with the endings
// Clear, Custom and Follow. Nothing enforces that the list matches the values of the setting.
std::string HandKeptLocalizations::interfaceNameMode() const
{
    return resolveMessage(MessageKey::InterfaceNameMode);
}

std::string HandKeptLocalizations::interfaceNameModeClear() const
{
    return resolveMessage(MessageKey::InterfaceNameModeClear);
}

std::string HandKeptLocalizations::interfaceNameModeCustom() const
{
    return resolveMessage(MessageKey::InterfaceNameModeCustom);
}

std::string HandKeptLocalizations::interfaceNameModeFollow() const
{
    return resolveMessage(MessageKey::InterfaceNameModeFollow);
}

std::string HandKeptLocalizations::internet() const
{
    return resolveMessage(MessageKey::Internet);
}

std::string HandKeptLocalizations::interval() const
{
    return resolveMessage(MessageKey::Interval);
}

// The capitals of IP stay in the enumerator. Elsewhere the same letters are written Ip, as in
// ipAddress and hideIp, so the spelling has to be taken from the key and cannot be guessed.
std::string HandKeptLocalizations::intranetIP() const
{
    return resolveMessage(MessageKey::IntranetIP);
}

std::string HandKeptLocalizations::invalidBackupFile() const
{
    return resolveMessage(MessageKey::InvalidBackupFile);
}

// The accessors for invalid input have no parameter where the message describes the expected
// format, and take a name where it points at a missing or wrong reference, as invalidPolicy does.
std::string HandKeptLocalizations::invalidCidrContent() const
{
    return resolveMessage(MessageKey::InvalidCidrContent);
}

std::string HandKeptLocalizations::invalidDscpContent() const
{
    return resolveMessage(MessageKey::InvalidDscpContent);
}

std::string HandKeptLocalizations::invalidHostContent() const
{
    return resolveMessage(MessageKey::InvalidHostContent);
}

std::string HandKeptLocalizations::invalidIconSet() const
{
    return resolveMessage(MessageKey::InvalidIconSet);
}

std::string HandKeptLocalizations::invalidLinkTip() const
{
    return resolveMessage(MessageKey::InvalidLinkTip);
}

std::string HandKeptLocalizations::invalidListenContent() const
{
    return resolveMessage(MessageKey::InvalidListenContent);
}

std::string HandKeptLocalizations::invalidNetworkContent() const
{
    return resolveMessage(MessageKey::InvalidNetworkContent);
}

// Each parameter is a MessageValue, so the way its number is written is settled by its own text()
// and not by std::to_string. The invalid part is {0} and the total is {1}. Despite the name,
// neither is passed as a count, so the wording does not follow the number. The second parameter
// hides the accessor total() here.
std::string HandKeptLocalizations::invalidOfCount(const MessageValue& invalid,
                                                  const MessageValue& total) const
{
    const std::string arguments[] = {invalid.text(), total.text()};
    return resolveMessage(MessageKey::InvalidOfCount, arguments);
}

// This and the other accessors that report an invalid reference insert the name as the user wrote
// it, which lets the user find it again in the source text.
std::string HandKeptLocalizations::invalidPolicy(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidPolicy, arguments);
}

std::string HandKeptLocalizations::invalidPortRangeContent() const
{
    return resolveMessage(MessageKey::InvalidPortRangeContent);
}

std::string HandKeptLocalizations::invalidProfileQrcode() const
{
    return resolveMessage(MessageKey::InvalidProfileQrcode);
}

// The key is a different one from that of invalidProxyProvider, although a proxy and a provider
// may bear the same name. The kind of thing is told by the sentence, not by the value.
std::string HandKeptLocalizations::invalidProxy(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidProxy, arguments);
}

// Just the provider's name is inserted. The group or rule that refers to it would have to be shown
// separately.
std::string HandKeptLocalizations::invalidProxyProvider(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidProxyProvider, arguments);
}

std::string HandKeptLocalizations::invalidRangeContent() const
{
    return resolveMessage(MessageKey::InvalidRangeContent);
}

// The name is passed on even when it is empty; the sentence is then built around an empty value
// and not replaced by a more general one.
std::string HandKeptLocalizations::invalidRuleSet(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidRuleSet, arguments);
}

// This repeats the pattern of invalidRuleSet with its own key, so that a language can give each
// kind of thing its own gender and case.
std::string HandKeptLocalizations::invalidSubRule(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidSubRule, arguments);
}

std::string HandKeptLocalizations::ipAddress() const
{
    return resolveMessage(MessageKey::IpAddress);
}

std::string HandKeptLocalizations::ipAsn() const
{
    return resolveMessage(MessageKey::IpAsn);
}

std::string HandKeptLocalizations::ipFlagAbuser() const
{
    return resolveMessage(MessageKey::IpFlagAbuser);
}

std::string HandKeptLocalizations::ipFlagProxy() const
{
    return resolveMessage(MessageKey::IpFlagProxy);
}

std::string HandKeptLocalizations::ipFlagTor() const
{
    return resolveMessage(MessageKey::IpFlagTor);
}

std::string HandKeptLocalizations::ipFlagVpn() const
{
    return resolveMessage(MessageKey::IpFlagVpn);
}

std::string HandKeptLocalizations::ipFlags() const
{
    return resolveMessage(MessageKey::IpFlags);
}

std::string HandKeptLocalizations::ipOrganization() const
{
    return resolveMessage(MessageKey::IpOrganization);
}

// Failure is a text of its own beside the levels Good, Normal and Risky. Scores are not seen here,
// so the limits between the levels lie with the caller.
std::string HandKeptLocalizations::ipQualityFailed() const
{
    return resolveMessage(MessageKey::IpQualityFailed);
}

std::string HandKeptLocalizations::ipQualityGood() const
{
    return resolveMessage(MessageKey::IpQualityGood);
}

std::string HandKeptLocalizations::ipQualityLevel() const
{
    return resolveMessage(MessageKey::IpQualityLevel);
}

std::string HandKeptLocalizations::ipQualityNormal() const
{
    return resolveMessage(MessageKey::IpQualityNormal);
}

std::string HandKeptLocalizations::ipQualityRetry() const
{
    return resolveMessage(MessageKey::IpQualityRetry);
}

std::string HandKeptLocalizations::ipQualityRisky() const
{
    return resolveMessage(MessageKey::IpQualityRisky);
}

std::string HandKeptLocalizations::ipQualityShort() const
{
    return resolveMessage(MessageKey::IpQualityShort);
}

std::string HandKeptLocalizations::ipQualitySource() const
{
    return resolveMessage(MessageKey::IpQualitySource);
}

std::string HandKeptLocalizations::ipQualitySources() const
{
    return resolveMessage(MessageKey::IpQualitySources);
}

// The three reasons a source can be left out, IpMismatch, NoType and RateLimited, take no source
// name. A list of sources has to put the name next to the reason.
std::string HandKeptLocalizations::ipSourceIpMismatch() const
{
    return resolveMessage(MessageKey::IpSourceIpMismatch);
}

std::string HandKeptLocalizations::ipSourceNoType() const
{
    return resolveMessage(MessageKey::IpSourceNoType);
}

std::string HandKeptLocalizations::ipSourceRateLimited() const
{
    return resolveMessage(MessageKey::IpSourceRateLimited);
}

// The caption is followed by five separate texts for the possible types, Unknown among them. No
// default is applied here: a caller that meets a type it does not recognise has to choose the
// Unknown text itself.
std::string HandKeptLocalizations::ipType() const
{
    return resolveMessage(MessageKey::IpType);
}

std::string HandKeptLocalizations::ipTypeBusiness() const
{
    return resolveMessage(MessageKey::IpTypeBusiness);
}

std::string HandKeptLocalizations::ipTypeHosting() const
{
    return resolveMessage(MessageKey::IpTypeHosting);
}

std::string HandKeptLocalizations::ipTypeMobile() const
{
    return resolveMessage(MessageKey::IpTypeMobile);
}

std::string HandKeptLocalizations::ipTypeResidential() const
{
    return resolveMessage(MessageKey::IpTypeResidential);
}

std::string HandKeptLocalizations::ipTypeUnknown() const
{
    return resolveMessage(MessageKey::IpTypeUnknown);
}

std::string HandKeptLocalizations::ipVersion() const
{
    return resolveMessage(MessageKey::IpVersion);
}

// The small v puts this key after ipVersion, since V sorts before v.
std::string HandKeptLocalizations::ipv6Desc() const
{
    return resolveMessage(MessageKey::Ipv6Desc);
}

std::string HandKeptLocalizations::ipv6Timeout() const
{
    return resolveMessage(MessageKey::Ipv6Timeout);
}

// This is the general form for a number of things, with no word for what they are. The count gives
// both the digits for {0} and the plural form, so a language with several forms can still agree
// with it.
std::string HandKeptLocalizations::itemsCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::ItemsCount, arguments, &count);
}

std::string HandKeptLocalizations::ja() const
{
    return resolveMessage(MessageKey::Ja);
}

std::string HandKeptLocalizations::justNow() const
{
    return resolveMessage(MessageKey::JustNow);
}

std::string HandKeptLocalizations::keepAliveIdle() const
{
    return resolveMessage(MessageKey::KeepAliveIdle);
}

std::string HandKeptLocalizations::keepAliveIntervalDesc() const
{
    return resolveMessage(MessageKey::KeepAliveIntervalDesc);
}

// Returns the caption for a field. It is a text and has nothing to do with the MessageKey values
// used for the lookups.
std::string HandKeptLocalizations::key() const
{
    return resolveMessage(MessageKey::Key);
}

std::string HandKeptLocalizations::ko() const
{
    return resolveMessage(MessageKey::Ko);
}

// Many of the validation texts have a parameter of this name, which hides this caption in their
// bodies.
std::string HandKeptLocalizations::label() const
{
    return resolveMessage(MessageKey::Label);
}

std::string HandKeptLocalizations::language() const
{
    return resolveMessage(MessageKey::Language);
}

std::string HandKeptLocalizations::large() const
{
    return resolveMessage(MessageKey::Large);
}

std::string HandKeptLocalizations::lastUpdated() const
{
    return resolveMessage(MessageKey::LastUpdated);
}

std::string HandKeptLocalizations::launchInterrupted() const
{
    return resolveMessage(MessageKey::LaunchInterrupted);
}

std::string HandKeptLocalizations::launchInterruptedTip() const
{
    return resolveMessage(MessageKey::LaunchInterruptedTip);
}

std::string HandKeptLocalizations::layout() const
{
    return resolveMessage(MessageKey::Layout);
}

std::string HandKeptLocalizations::light() const
{
    return resolveMessage(MessageKey::Light);
}

// The line is a MessageValue and the problem a view, so here a swapped call would be held back by
// the types where no conversion fits. Line and problem become {0} and {1}. The problem is a
// finished sentence or phrase, and any translation of it has to happen first.
std::string HandKeptLocalizations::lineIssueTip(const MessageValue& line,
                                                std::string_view problem) const
{
    const std::string arguments[] = {line.text(), std::string(problem)};
    return resolveMessage(MessageKey::LineIssueTip, arguments);
}

std::string HandKeptLocalizations::lineWrap() const
{
    return resolveMessage(MessageKey::LineWrap);
}

// Inside shareLinkUnreadable the parameter of the same name is meant and not this caption.
std::string HandKeptLocalizations::link() const
{
    return resolveMessage(MessageKey::Link);
}

std::string HandKeptLocalizations::liquidGlass() const
{
    return resolveMessage(MessageKey::LiquidGlass);
}

std::string HandKeptLocalizations::list() const
{
    return resolveMessage(MessageKey::List);
}

std::string HandKeptLocalizations::listen() const
{
    return resolveMessage(MessageKey::Listen);
}

std::string HandKeptLocalizations::listenRoutingMark() const
{
    return resolveMessage(MessageKey::ListenRoutingMark);
}

std::string HandKeptLocalizations::listenRoutingMarkDesc() const
{
    return resolveMessage(MessageKey::ListenRoutingMarkDesc);
}

std::string HandKeptLocalizations::liveConnections() const
{
    return resolveMessage(MessageKey::LiveConnections);
}

std::string HandKeptLocalizations::loading() const
{
    return resolveMessage(MessageKey::Loading);
}

std::string HandKeptLocalizations::local() const
{
    return resolveMessage(MessageKey::Local);
}

std::string HandKeptLocalizations::localImage() const
{
    return resolveMessage(MessageKey::LocalImage);
}

std::string HandKeptLocalizations::localNetworkDeniedTip() const
{
    return resolveMessage(MessageKey::LocalNetworkDeniedTip);
}

std::string HandKeptLocalizations::localProxies() const
{
    return resolveMessage(MessageKey::LocalProxies);
}

// The permission texts come as a group: a caption, a message for refusal, a description, a guide
// and a title for when it is required. The guide is the one that takes a value.
std::string HandKeptLocalizations::locationPermission() const
{
    return resolveMessage(MessageKey::LocationPermission);
}

std::string HandKeptLocalizations::locationPermissionDeniedMessage() const
{
    return resolveMessage(MessageKey::LocationPermissionDeniedMessage);
}

std::string HandKeptLocalizations::locationPermissionDesc() const
{
    return resolveMessage(MessageKey::LocationPermissionDesc);
}

// The application name is passed in and not written into the catalogs, so translations need no
// change if the name does.
std::string HandKeptLocalizations::locationPermissionGuide(std::string_view appName) const
{
    const std::string arguments[] = {std::string(appName)};
    return resolveMessage(MessageKey::LocationPermissionGuide, arguments);
}

std::string HandKeptLocalizations::locationPermissionRequired() const
{
    return resolveMessage(MessageKey::LocationPermissionRequired);
}

// Inside this class the name hides the logarithm function of the C library as well as any logging
// function called log.
std::string HandKeptLocalizations::log() const
{
    return resolveMessage(MessageKey::Log);
}

std::string HandKeptLocalizations::logLevel() const
{
    return resolveMessage(MessageKey::LogLevel);
}

std::string HandKeptLocalizations::logcat() const
{
    return resolveMessage(MessageKey::Logcat);
}

std::string HandKeptLocalizations::logcatDesc() const
{
    return resolveMessage(MessageKey::LogcatDesc);
}

std::string HandKeptLocalizations::logs() const
{
    return resolveMessage(MessageKey::Logs);
}

std::string HandKeptLocalizations::logsAndDiagnostics() const
{
    return resolveMessage(MessageKey::LogsAndDiagnostics);
}

std::string HandKeptLocalizations::logsTest() const
{
    return resolveMessage(MessageKey::LogsTest);
}

std::string HandKeptLocalizations::loopback() const
{
    return resolveMessage(MessageKey::Loopback);
}

std::string HandKeptLocalizations::loose() const
{
    return resolveMessage(MessageKey::Loose);
}

std::string HandKeptLocalizations::mapLocal() const
{
    return resolveMessage(MessageKey::MapLocal);
}

std::string HandKeptLocalizations::matchCase() const
{
    return resolveMessage(MessageKey::MatchCase);
}

std::string HandKeptLocalizations::matchSourceIp() const
{
    return resolveMessage(MessageKey::MatchSourceIp);
}

std::string HandKeptLocalizations::matchTarget() const
{
    return resolveMessage(MessageKey::MatchTarget);
}

std::string HandKeptLocalizations::matchedRules() const
{
    return resolveMessage(MessageKey::MatchedRules);
}

std::string HandKeptLocalizations::maxFailedTimes() const
{
    return resolveMessage(MessageKey::MaxFailedTimes);
}

// The label is {0} and the limit is {1}. With the label "Name" and the limit 32 the values are
// "Name" and "32". The digits come without grouping, so 1000 stays "1000" in any language, and the
// limit does not choose a plural form for the word that follows it.
std::string HandKeptLocalizations::maxLengthTip(std::string_view label,
                                                std::int64_t maxLength) const
{
    const std::string arguments[] = {std::string(label), std::to_string(maxLength)};
    return resolveMessage(MessageKey::MaxLengthTip, arguments);
}

std::string HandKeptLocalizations::maximize() const
{
    return resolveMessage(MessageKey::Maximize);
}

std::string HandKeptLocalizations::memoryAppResident() const
{
    return resolveMessage(MessageKey::MemoryAppResident);
}

std::string HandKeptLocalizations::memoryAppShared() const
{
    return resolveMessage(MessageKey::MemoryAppShared);
}

std::string HandKeptLocalizations::memoryCoreHeapIdle() const
{
    return resolveMessage(MessageKey::MemoryCoreHeapIdle);
}

std::string HandKeptLocalizations::memoryCoreHeapInuse() const
{
    return resolveMessage(MessageKey::MemoryCoreHeapInuse);
}

// This text stands in for figures that do not exist while the core is stopped. It is not chosen
// here; the caller has to ask for it in place of the heap and stack captions' values.
std::string HandKeptLocalizations::memoryCoreNotRunning() const
{
    return resolveMessage(MessageKey::MemoryCoreNotRunning);
}

std::string HandKeptLocalizations::memoryCoreRuntime() const
{
    return resolveMessage(MessageKey::MemoryCoreRuntime);
}

std::string HandKeptLocalizations::memoryCoreStack() const
{
    return resolveMessage(MessageKey::MemoryCoreStack);
}

std::string HandKeptLocalizations::memoryEstimateDesc() const
{
    return resolveMessage(MessageKey::MemoryEstimateDesc);
}

std::string HandKeptLocalizations::memoryEstimateSharedDesc() const
{
    return resolveMessage(MessageKey::MemoryEstimateSharedDesc);
}

std::string HandKeptLocalizations::memoryInfo() const
{
    return resolveMessage(MessageKey::MemoryInfo);
}

std::string HandKeptLocalizations::memoryInfoDesc() const
{
    return resolveMessage(MessageKey::MemoryInfoDesc);
}

// The plain form serves where no amount is known. It is its own key, so it does not amount to
// calling memoryReleasedSize with an empty string, which would leave a hole in the sentence.
std::string HandKeptLocalizations::memoryReleased() const
{
    return resolveMessage(MessageKey::MemoryReleased);
}

// The amount is a finished text with its unit. Since no number is passed, the wording cannot react
// to an amount of zero.
std::string HandKeptLocalizations::memoryReleasedSize(std::string_view amount) const
{
    const std::string arguments[] = {std::string(amount)};
    return resolveMessage(MessageKey::MemoryReleasedSize, arguments);
}

std::string HandKeptLocalizations::messageTest() const
{
    return resolveMessage(MessageKey::MessageTest);
}

std::string HandKeptLocalizations::messageTestTip() const
{
    return resolveMessage(MessageKey::MessageTestTip);
}

std::string HandKeptLocalizations::method() const
{
    return resolveMessage(MessageKey::Method);
}

std::string HandKeptLocalizations::minimize() const
{
    return resolveMessage(MessageKey::Minimize);
}

std::string HandKeptLocalizations::minimizeOnExit() const
{
    return resolveMessage(MessageKey::MinimizeOnExit);
}

// This is the unit caption; in minutesAgo the parameter of that name hides it.
std::string HandKeptLocalizations::minutes() const
{
    return resolveMessage(MessageKey::Minutes);
}

// The value is not limited to 59. A larger one is shown as it is, so the step from minutes to
// hours has to be taken before the accessor is chosen.
std::string HandKeptLocalizations::minutesAgo(PluralCount minutes) const
{
    const std::string arguments[] = {minutes.text()};
    return resolveMessage(MessageKey::MinutesAgo, arguments, &minutes);
}

// The array and the selector are built from one parameter, as in the long form, which keeps the
// digits and the plural form in step even in languages where 2 and 5 need different endings.
std::string HandKeptLocalizations::minutesAgoShort(PluralCount minutes) const
{
    const std::string arguments[] = {minutes.text()};
    return resolveMessage(MessageKey::MinutesAgoShort, arguments, &minutes);
}

std::string HandKeptLocalizations::mitm() const
{
    return resolveMessage(MessageKey::Mitm);
}

std::string HandKeptLocalizations::mitmAddLocalFile() const
{
    return resolveMessage(MessageKey::MitmAddLocalFile);
}

std::string HandKeptLocalizations::mitmAddMapLocalRule() const
{
    return resolveMessage(MessageKey::MitmAddMapLocalRule);
}

std::string HandKeptLocalizations::mitmAddRejectRule() const
{
    return resolveMessage(MessageKey::MitmAddRejectRule);
}

std::string HandKeptLocalizations::mitmAttachments() const
{
    return resolveMessage(MessageKey::MitmAttachments);
}

std::string HandKeptLocalizations::mitmAttachmentsDesc() const
{
    return resolveMessage(MessageKey::MitmAttachmentsDesc);
}

std::string HandKeptLocalizations::mitmCertificateAndroidReadyTip() const
{
    return resolveMessage(MessageKey::MitmCertificateAndroidReadyTip);
}

std::string HandKeptLocalizations::mitmCertificateExportTip() const
{
    return resolveMessage(MessageKey::MitmCertificateExportTip);
}

std::string HandKeptLocalizations::mitmCertificateLinuxTip() const
{
    return resolveMessage(MessageKey::MitmCertificateLinuxTip);
}

// Just a file name is asked for by the parameter, but a full path would be inserted in the same
// way, as the text is not inspected.
std::string HandKeptLocalizations::mitmCertificateSavedTip(std::string_view fileName) const
{
    const std::string arguments[] = {std::string(fileName)};
    return resolveMessage(MessageKey::MitmCertificateSavedTip, arguments);
}

// The hint is ready for display, such as a command to run. It should not be translated word by
// word, which is a reason to pass it as a value and keep it out of the catalogs.
std::string HandKeptLocalizations::mitmCertutilMissing(std::string_view hint) const
{
    const std::string arguments[] = {std::string(hint)};
    return resolveMessage(MessageKey::MitmCertutilMissing, arguments);
}

std::string HandKeptLocalizations::mitmClientRefusedCertificate() const
{
    return resolveMessage(MessageKey::MitmClientRefusedCertificate);
}

// The caption for the action has no host in it; the tip that follows does. A menu and its
// confirmation therefore use two keys.
std::string HandKeptLocalizations::mitmDecryptHost() const
{
    return resolveMessage(MessageKey::MitmDecryptHost);
}

// The host goes in as text without any check of its form, so a pattern with a wildcard would be
// shown like a plain name.
std::string HandKeptLocalizations::mitmDecryptHostTip(std::string_view host) const
{
    const std::string arguments[] = {std::string(host)};
    return resolveMessage(MessageKey::MitmDecryptHostTip, arguments);
}

std::string HandKeptLocalizations::mitmEnableTip() const
{
    return resolveMessage(MessageKey::MitmEnableTip);
}

std::string HandKeptLocalizations::mitmExcludeHost() const
{
    return resolveMessage(MessageKey::MitmExcludeHost);
}

// This is the opposite of mitmDecryptHostTip with the same single value. Mixing up the two would
// compile and tell the user the reverse of what will happen.
std::string HandKeptLocalizations::mitmExcludeHostTip(std::string_view host) const
{
    const std::string arguments[] = {std::string(host)};
    return resolveMessage(MessageKey::MitmExcludeHostTip, arguments);
}

// The unit is fixed by the message and not by the value: the caller gives a whole number of the
// unit named in the parameter, so a limit kept in bytes must be divided first. A limit of 10 is
// passed on as "10".
std::string HandKeptLocalizations::mitmFileTooLarge(std::int64_t limitMb) const
{
    const std::string arguments[] = {std::to_string(limitMb)};
    return resolveMessage(MessageKey::MitmFileTooLarge, arguments);
}

std::string HandKeptLocalizations::mitmHostnameDesc() const
{
    return resolveMessage(MessageKey::MitmHostnameDesc);
}

std::string HandKeptLocalizations::mitmIgnoredLines() const
{
    return resolveMessage(MessageKey::MitmIgnoredLines);
}

std::string HandKeptLocalizations::mitmInstallSystemCaTip() const
{
    return resolveMessage(MessageKey::MitmInstallSystemCaTip);
}

std::string HandKeptLocalizations::mitmInstallUserCaTip() const
{
    return resolveMessage(MessageKey::MitmInstallUserCaTip);
}

// Several stores are named in one string. There is no count to go with it, so a translation needs
// a wording that reads well for one store and for more.
std::string HandKeptLocalizations::mitmMissingStores(std::string_view stores) const
{
    const std::string arguments[] = {std::string(stores)};
    return resolveMessage(MessageKey::MitmMissingStores, arguments);
}

std::string HandKeptLocalizations::mitmModule() const
{
    return resolveMessage(MessageKey::MitmModule);
}

std::string HandKeptLocalizations::mitmModuleInvalid() const
{
    return resolveMessage(MessageKey::MitmModuleInvalid);
}

std::string HandKeptLocalizations::mitmModuleRulesDesc() const
{
    return resolveMessage(MessageKey::MitmModuleRulesDesc);
}

// The module is identified by the name given here. Which of its scripts changed is not passed and
// cannot be part of the text.
std::string HandKeptLocalizations::mitmModuleScriptsChanged(std::string_view module) const
{
    const std::string arguments[] = {std::string(module)};
    return resolveMessage(MessageKey::MitmModuleScriptsChanged, arguments);
}

// The parameter hides the accessor system() in this body. It is inserted unchanged and so should
// be a name that needs no translation.
std::string HandKeptLocalizations::mitmModuleSystemTip(std::string_view system) const
{
    const std::string arguments[] = {std::string(system)};
    return resolveMessage(MessageKey::MitmModuleSystemTip, arguments);
}

std::string HandKeptLocalizations::mitmModules() const
{
    return resolveMessage(MessageKey::MitmModules);
}

std::string HandKeptLocalizations::mitmNewModule() const
{
    return resolveMessage(MessageKey::MitmNewModule);
}

// One of three messages about an old certificate, all with the same signature. This one is for a
// certificate that was left behind, and the next is for one left in the system store, so the
// caller must know which case it has.
std::string HandKeptLocalizations::mitmOldCertificateLeftTip(std::string_view certificate) const
{
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmOldCertificateLeftTip, arguments);
}

std::string
HandKeptLocalizations::mitmOldSystemCertificateLeftTip(std::string_view certificate) const
{
    // The longer key is the sole difference from the accessor before it. The value is built alike,
    // so one certificate name can be used for either message.
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmOldSystemCertificateLeftTip, arguments);
}

// This asks for or announces the removal of the certificate, whereas the two before it speak of
// one that remains. The name given is shown unchanged, which lets the user find it in the system's
// own list.
std::string HandKeptLocalizations::mitmRemoveOldCertificateTip(std::string_view certificate) const
{
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmRemoveOldCertificateTip, arguments);
}

// Pending a restart and lasting until a restart are opposite situations with similar names: this
// text and mitmRootUntilReboot should not be exchanged.
std::string HandKeptLocalizations::mitmRootPendingReboot() const
{
    return resolveMessage(MessageKey::MitmRootPendingReboot);
}

std::string HandKeptLocalizations::mitmRootUntilReboot() const
{
    return resolveMessage(MessageKey::MitmRootUntilReboot);
}

std::string HandKeptLocalizations::mitmRoutingRules() const
{
    return resolveMessage(MessageKey::MitmRoutingRules);
}

std::string HandKeptLocalizations::mitmRuleCopiedForOverride() const
{
    return resolveMessage(MessageKey::MitmRuleCopiedForOverride);
}

std::string HandKeptLocalizations::mitmRunScript() const
{
    return resolveMessage(MessageKey::MitmRunScript);
}

std::string HandKeptLocalizations::mitmScriptNoOutput() const
{
    return resolveMessage(MessageKey::MitmScriptNoOutput);
}

std::string HandKeptLocalizations::mitmScriptRisk() const
{
    return resolveMessage(MessageKey::MitmScriptRisk);
}

std::string HandKeptLocalizations::mitmScriptRiskTitle() const
{
    return resolveMessage(MessageKey::MitmScriptRiskTitle);
}

// This begins a group of reasons for skipping a line, one key for each reason. They take no
// parameter, apart from the one for sections, so the line itself has to be shown beside the
// reason.
std::string HandKeptLocalizations::mitmSkipConditional() const
{
    return resolveMessage(MessageKey::MitmSkipConditional);
}

std::string HandKeptLocalizations::mitmSkipDisabled() const
{
    return resolveMessage(MessageKey::MitmSkipDisabled);
}

std::string HandKeptLocalizations::mitmSkipEvent() const
{
    return resolveMessage(MessageKey::MitmSkipEvent);
}

std::string HandKeptLocalizations::mitmSkipJq() const
{
    return resolveMessage(MessageKey::MitmSkipJq);
}

std::string HandKeptLocalizations::mitmSkipJsonBody() const
{
    return resolveMessage(MessageKey::MitmSkipJsonBody);
}

std::string HandKeptLocalizations::mitmSkipNotDownloaded() const
{
    return resolveMessage(MessageKey::MitmSkipNotDownloaded);
}

std::string HandKeptLocalizations::mitmSkipPolicy() const
{
    return resolveMessage(MessageKey::MitmSkipPolicy);
}

std::string HandKeptLocalizations::mitmSkipRawHeader() const
{
    return resolveMessage(MessageKey::MitmSkipRawHeader);
}

std::string HandKeptLocalizations::mitmSkipRelativeData() const
{
    return resolveMessage(MessageKey::MitmSkipRelativeData);
}

std::string HandKeptLocalizations::mitmSkipRule() const
{
    return resolveMessage(MessageKey::MitmSkipRule);
}

std::string HandKeptLocalizations::mitmSkipScriptType() const
{
    return resolveMessage(MessageKey::MitmSkipScriptType);
}

// The section name is the one detail passed within this group, as the sentence would not be of
// much use without it. It is inserted in the spelling found by the caller.
std::string HandKeptLocalizations::mitmSkipSection(std::string_view section) const
{
    const std::string arguments[] = {std::string(section)};
    return resolveMessage(MessageKey::MitmSkipSection, arguments);
}

std::string HandKeptLocalizations::mitmSkipSetting() const
{
    return resolveMessage(MessageKey::MitmSkipSetting);
}

std::string HandKeptLocalizations::mitmSkipUnreadable() const
{
    return resolveMessage(MessageKey::MitmSkipUnreadable);
}

std::string HandKeptLocalizations::mitmSystemStoreFailed() const
{
    return resolveMessage(MessageKey::MitmSystemStoreFailed);
}

// The four states of trust are separate texts: checking, not installed, ready and untrusted. Not
// installed and untrusted are kept apart, because a certificate can be present and still not be
// trusted.
std::string HandKeptLocalizations::mitmTrustChecking() const
{
    return resolveMessage(MessageKey::MitmTrustChecking);
}

std::string HandKeptLocalizations::mitmTrustNotInstalled() const
{
    return resolveMessage(MessageKey::MitmTrustNotInstalled);
}

std::string HandKeptLocalizations::mitmTrustReady() const
{
    return resolveMessage(MessageKey::MitmTrustReady);
}

std::string HandKeptLocalizations::mitmTrustUntrusted() const
{
    return resolveMessage(MessageKey::MitmTrustUntrusted);
}

std::string HandKeptLocalizations::mixedPort() const
{
    return resolveMessage(MessageKey::MixedPort);
}

std::string HandKeptLocalizations::mode() const
{
    return resolveMessage(MessageKey::Mode);
}

std::string HandKeptLocalizations::monochromeIcon() const
{
    return resolveMessage(MessageKey::MonochromeIcon);
}

std::string HandKeptLocalizations::monochromeScheme() const
{
    return resolveMessage(MessageKey::MonochromeScheme);
}

// How many days make a month is decided before the call. The accessor sees a finished count and
// would show 14 as 14 months.
std::string HandKeptLocalizations::monthsAgo(PluralCount months) const
{
    const std::string arguments[] = {months.text()};
    return resolveMessage(MessageKey::MonthsAgo, arguments, &months);
}

// The short text has its own key and its own plural forms, so it can use an abbreviation that does
// not change with the number while the long one does.
std::string HandKeptLocalizations::monthsAgoShort(PluralCount months) const
{
    const std::string arguments[] = {months.text()};
    return resolveMessage(MessageKey::MonthsAgoShort, arguments, &months);
}

std::string HandKeptLocalizations::more() const
{
    return resolveMessage(MessageKey::More);
}

// The accessors that take a name have a parameter that hides this caption.
std::string HandKeptLocalizations::name() const
{
    return resolveMessage(MessageKey::Name);
}

std::string HandKeptLocalizations::nameserverDesc() const
{
    return resolveMessage(MessageKey::NameserverDesc);
}

std::string HandKeptLocalizations::nameserverPolicyDesc() const
{
    return resolveMessage(MessageKey::NameserverPolicyDesc);
}

std::string HandKeptLocalizations::navigationBarStyle() const
{
    return resolveMessage(MessageKey::NavigationBarStyle);
}

std::string HandKeptLocalizations::network() const
{
    return resolveMessage(MessageKey::Network);
}

// The status code is shown in the message as digits, so 403 appears as "403". It does not take
// part in choosing the message: the caller has to pick this accessor for the codes it fits.
std::string HandKeptLocalizations::networkAccessDeniedError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkAccessDeniedError, arguments);
}

// This has the same parameter as the other status messages and suits a code that none of them
// covers. No range is checked here, so a code of 0 or -1 would be printed as it is.
std::string HandKeptLocalizations::networkBadResponseError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkBadResponseError, arguments);
}

// This one has no status code, as a cancelled request may have had no reply to take one from. The
// same holds for the connection, host lookup, timeout and TLS texts.
std::string HandKeptLocalizations::networkCancelledError() const
{
    return resolveMessage(MessageKey::NetworkCancelledError);
}

std::string HandKeptLocalizations::networkConnectionError() const
{
    return resolveMessage(MessageKey::NetworkConnectionError);
}

std::string HandKeptLocalizations::networkHostLookupError() const
{
    return resolveMessage(MessageKey::NetworkHostLookupError);
}

std::string HandKeptLocalizations::networkName() const
{
    return resolveMessage(MessageKey::NetworkName);
}

// The number is kept as a parameter although the name already points to one kind of failure, so
// more than one code can share the text.
std::string HandKeptLocalizations::networkNotFoundError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkNotFoundError, arguments);
}

// Unlike the texts for refused, missing and server errors, this takes no status code, so the
// caller does not have one to supply.
std::string HandKeptLocalizations::networkRateLimitedError() const
{
    return resolveMessage(MessageKey::NetworkRateLimitedError);
}

// The error is free text, usually in the language of the library that raised it, and is placed
// inside a translated sentence. The more specific accessors in this group avoid that mix.
std::string HandKeptLocalizations::networkRequestFailed(std::string_view error) const
{
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::NetworkRequestFailed, arguments);
}

std::string HandKeptLocalizations::networkSecret() const
{
    return resolveMessage(MessageKey::NetworkSecret);
}

// The digits go in by std::to_string, as with the other codes, so 500 and 503 give the same
// sentence with a different number.
std::string HandKeptLocalizations::networkServerError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkServerError, arguments);
}

std::string HandKeptLocalizations::networkSpeed() const
{
    return resolveMessage(MessageKey::NetworkSpeed);
}

std::string HandKeptLocalizations::networkTakeover() const
{
    return resolveMessage(MessageKey::NetworkTakeover);
}

std::string HandKeptLocalizations::networkTimeoutError() const
{
    return resolveMessage(MessageKey::NetworkTimeoutError);
}

std::string HandKeptLocalizations::networkTlsError() const
{
    return resolveMessage(MessageKey::NetworkTlsError);
}

std::string HandKeptLocalizations::networkType() const
{
    return resolveMessage(MessageKey::NetworkType);
}

std::string HandKeptLocalizations::nextMatch() const
{
    return resolveMessage(MessageKey::NextMatch);
}

std::string HandKeptLocalizations::no() const
{
    return resolveMessage(MessageKey::No);
}

std::string HandKeptLocalizations::noData() const
{
    return resolveMessage(MessageKey::NoData);
}

std::string HandKeptLocalizations::noInfo() const
{
    return resolveMessage(MessageKey::NoInfo);
}

std::string HandKeptLocalizations::noLongerRemind() const
{
    return resolveMessage(MessageKey::NoLongerRemind);
}

std::string HandKeptLocalizations::noNetwork() const
{
    return resolveMessage(MessageKey::NoNetwork);
}

std::string HandKeptLocalizations::noNetworkApp() const
{
    return resolveMessage(MessageKey::NoNetworkApp);
}

std::string HandKeptLocalizations::noResolve() const
{
    return resolveMessage(MessageKey::NoResolve);
}

std::string HandKeptLocalizations::noResolveHostname() const
{
    return resolveMessage(MessageKey::NoResolveHostname);
}

std::string HandKeptLocalizations::noSearchResults() const
{
    return resolveMessage(MessageKey::NoSearchResults);
}

// A plain plural caption; no number is taken, so it does not change for a single node.
std::string HandKeptLocalizations::nodes() const
{
    return resolveMessage(MessageKey::Nodes);
}

std::string HandKeptLocalizations::nonTextProviderFile() const
{
    return resolveMessage(MessageKey::NonTextProviderFile);
}

std::string HandKeptLocalizations::none() const
{
    return resolveMessage(MessageKey::None);
}

std::string HandKeptLocalizations::notRunning() const
{
    return resolveMessage(MessageKey::NotRunning);
}

std::string HandKeptLocalizations::notSelectedTip() const
{
    return resolveMessage(MessageKey::NotSelectedTip);
}

std::string HandKeptLocalizations::ntpInterval() const
{
    return resolveMessage(MessageKey::NtpInterval);
}

std::string HandKeptLocalizations::nullProfileDesc() const
{
    return resolveMessage(MessageKey::NullProfileDesc);
}

// A different key from emptyTip with the same parameter. Both name a field through its label, and
// the choice between them lies with the caller.
std::string HandKeptLocalizations::nullTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::NullTip, arguments);
}

// The limits are texts and not numbers, which allows fractions, units or an open end to be written
// by the caller. The label is {0}, the lower limit {1} and the upper limit {2}: "Port", "1" and
// "65535" fill them in that order. All three have the same type, so a swapped pair of limits would
// pass the compiler, and nothing here checks that the lower one is smaller.
std::string HandKeptLocalizations::numberRangeTip(std::string_view label, std::string_view min,
                                                  std::string_view max) const
{
    const std::string arguments[] = {std::string(label), std::string(min), std::string(max)};
    return resolveMessage(MessageKey::NumberRangeTip, arguments);
}

// The field is named but the rejected input is not repeated. The label has to be translated by the
// caller before it gets here.
std::string HandKeptLocalizations::numberTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::NumberTip, arguments);
}

std::string HandKeptLocalizations::obfs() const
{
    return resolveMessage(MessageKey::Obfs);
}

std::string HandKeptLocalizations::obfsHost() const
{
    return resolveMessage(MessageKey::ObfsHost);
}

std::string HandKeptLocalizations::obfsMode() const
{
    return resolveMessage(MessageKey::ObfsMode);
}

std::string HandKeptLocalizations::obfsParam() const
{
    return resolveMessage(MessageKey::ObfsParam);
}

std::string HandKeptLocalizations::obfsPassword() const
{
    return resolveMessage(MessageKey::ObfsPassword);
}

std::string HandKeptLocalizations::onDemand() const
{
    return resolveMessage(MessageKey::OnDemand);
}

std::string HandKeptLocalizations::onlyStatisticsProxy() const
{
    return resolveMessage(MessageKey::OnlyStatisticsProxy);
}

std::string HandKeptLocalizations::openSettings() const
{
    return resolveMessage(MessageKey::OpenSettings);
}

// A caption for a field that may be left blank. The standard type of the same name is unaffected,
// since it is reached through std.
std::string HandKeptLocalizations::optional() const
{
    return resolveMessage(MessageKey::Optional);
}

// The name differs from optional by its ending alone when typed quickly, but the two are unrelated
// keys.
std::string HandKeptLocalizations::options() const
{
    return resolveMessage(MessageKey::Options);
}

std::string HandKeptLocalizations::originalUrl() const
{
    return resolveMessage(MessageKey::OriginalUrl);
}

std::string HandKeptLocalizations::other() const
{
    // This is a caption of its own and is not the plural form called other in the catalogs, which
    // is a field of an entry and not a key here.
    return resolveMessage(MessageKey::Other);
}

std::string HandKeptLocalizations::otherContributors() const
{
    return resolveMessage(MessageKey::OtherContributors);
}

std::string HandKeptLocalizations::outbound() const
{
    return resolveMessage(MessageKey::Outbound);
}

std::string HandKeptLocalizations::outboundExit() const
{
    return resolveMessage(MessageKey::OutboundExit);
}

std::string HandKeptLocalizations::outboundIp() const
{
    return resolveMessage(MessageKey::OutboundIp);
}

std::string HandKeptLocalizations::outboundMode() const
{
    return resolveMessage(MessageKey::OutboundMode);
}

std::string HandKeptLocalizations::overrideDestination() const
{
    return resolveMessage(MessageKey::OverrideDestination);
}

std::string HandKeptLocalizations::overrideEntries() const
{
    return resolveMessage(MessageKey::OverrideEntries);
}

std::string HandKeptLocalizations::overview() const
{
    return resolveMessage(MessageKey::Overview);
}

std::string HandKeptLocalizations::parsePureIp() const
{
    return resolveMessage(MessageKey::ParsePureIp);
}

std::string HandKeptLocalizations::password() const
{
    return resolveMessage(MessageKey::Password);
}

std::string HandKeptLocalizations::paste() const
{
    return resolveMessage(MessageKey::Paste);
}

std::string HandKeptLocalizations::peers() const
{
    return resolveMessage(MessageKey::Peers);
}

std::string HandKeptLocalizations::pickFromAlbum() const
{
    return resolveMessage(MessageKey::PickFromAlbum);
}

std::string HandKeptLocalizations::pinWindow() const
{
    return resolveMessage(MessageKey::PinWindow);
}

std::string HandKeptLocalizations::pleaseBindWebDAV() const
{
    return resolveMessage(MessageKey::PleaseBindWebDAV);
}

std::string HandKeptLocalizations::pleaseEnterScriptName() const
{
    return resolveMessage(MessageKey::PleaseEnterScriptName);
}

std::string HandKeptLocalizations::pleaseUploadValidQrcode() const
{
    return resolveMessage(MessageKey::PleaseUploadValidQrcode);
}

std::string HandKeptLocalizations::plugin() const
{
    return resolveMessage(MessageKey::Plugin);
}

std::string HandKeptLocalizations::pluginCipher() const
{
    return resolveMessage(MessageKey::PluginCipher);
}

std::string HandKeptLocalizations::pluginHost() const
{
    return resolveMessage(MessageKey::PluginHost);
}

std::string HandKeptLocalizations::pluginMode() const
{
    return resolveMessage(MessageKey::PluginMode);
}

std::string HandKeptLocalizations::pluginPassword() const
{
    return resolveMessage(MessageKey::PluginPassword);
}

std::string HandKeptLocalizations::pluginPath() const
{
    return resolveMessage(MessageKey::PluginPath);
}

std::string HandKeptLocalizations::pluginUsername() const
{
    return resolveMessage(MessageKey::PluginUsername);
}

// The label for the field takes no number; portValue is the one that shows a port. The small
// catalog in the generator test also has a key named port, but that one has two placeholders and
// does not describe this accessor.
std::string HandKeptLocalizations::port() const
{
    return resolveMessage(MessageKey::Port);
}

std::string HandKeptLocalizations::portConflictTip() const
{
    return resolveMessage(MessageKey::PortConflictTip);
}

std::string HandKeptLocalizations::portHopping() const
{
    return resolveMessage(MessageKey::PortHopping);
}

// The label names the field, not the port number. With the label "Mixed port" the value for {0} is
// that text, and the permitted range has to be part of the message itself.
std::string HandKeptLocalizations::portTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::PortTip, arguments);
}

// The port comes as a MessageValue, so its own text() settles how the number is written. The
// parameter hides the accessor port() in this body, which is why port.text() means the value and
// not the caption.
std::string HandKeptLocalizations::portValue(const MessageValue& port) const
{
    const std::string arguments[] = {port.text()};
    return resolveMessage(MessageKey::PortValue, arguments);
}

// Plural as a fixed key. It is not chosen by a number, so it can be used for a field that may hold
// one port or several.
std::string HandKeptLocalizations::ports() const
{
    return resolveMessage(MessageKey::Ports);
}

std::string HandKeptLocalizations::preSharedKey() const
{
    return resolveMessage(MessageKey::PreSharedKey);
}

std::string HandKeptLocalizations::preferred() const
{
    return resolveMessage(MessageKey::Preferred);
}

std::string HandKeptLocalizations::prerequisites() const
{
    return resolveMessage(MessageKey::Prerequisites);
}

std::string HandKeptLocalizations::pressKeyboard() const
{
    return resolveMessage(MessageKey::PressKeyboard);
}

std::string HandKeptLocalizations::preview() const
{
    return resolveMessage(MessageKey::Preview);
}

std::string HandKeptLocalizations::previousMatch() const
{
    return resolveMessage(MessageKey::PreviousMatch);
}

std::string HandKeptLocalizations::privateKey() const
{
    return resolveMessage(MessageKey::PrivateKey);
}

std::string HandKeptLocalizations::privateKeyPassphrase() const
{
    return resolveMessage(MessageKey::PrivateKeyPassphrase);
}

std::string HandKeptLocalizations::process() const
{
    return resolveMessage(MessageKey::Process);
}

// Inside crashDetectedTip a parameter of this name stands in front of the caption.
std::string HandKeptLocalizations::profile() const
{
    return resolveMessage(MessageKey::Profile);
}

// An interval that is wrong and one that is missing have separate texts, here and in the accessor
// after it. The same pair exists for the profile address, so a validator has to test for blank
// input before it tests the format.
std::string HandKeptLocalizations::profileAutoUpdateIntervalInvalidValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileAutoUpdateIntervalInvalidValidationDesc);
}

std::string HandKeptLocalizations::profileAutoUpdateIntervalNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileAutoUpdateIntervalNullValidationDesc);
}

// The number of days is given ready made; the accessor does not look at a date. A value of 0 or
// below is passed on like any other, so an expired profile needs another text chosen by the
// caller.
std::string HandKeptLocalizations::profileDaysLeft(PluralCount daysLeft) const
{
    const std::string arguments[] = {daysLeft.text()};
    return resolveMessage(MessageKey::ProfileDaysLeft, arguments, &daysLeft);
}

// The date is {0} and the number of days is {1}, so the argument that chooses the plural form is
// the second one. In the key table that is a selector of 1, as in the sample key greet with its
// name and count. For "1 May" and 3 the first value is the date, and 3 alone settles the form.
std::string HandKeptLocalizations::profileExpiresIn(std::string_view date,
                                                    PluralCount daysLeft) const
{
    // The order here has to agree with the selector in the key table. Putting the days first would
    // leave the date where the count is expected.
    const std::string arguments[] = {std::string(date), daysLeft.text()};
    return resolveMessage(MessageKey::ProfileExpiresIn, arguments, &daysLeft);
}

std::string HandKeptLocalizations::profileHasUpdate() const
{
    return resolveMessage(MessageKey::ProfileHasUpdate);
}

std::string HandKeptLocalizations::profileNameNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileNameNullValidationDesc);
}

std::string HandKeptLocalizations::profileSettingsDesc() const
{
    return resolveMessage(MessageKey::ProfileSettingsDesc);
}

std::string HandKeptLocalizations::profileTunSettingsDesc() const
{
    return resolveMessage(MessageKey::ProfileTunSettingsDesc);
}

// The time is text that has already been formatted, either as a date or as a phrase such as the
// one from hoursAgo. The parameter hides the accessor time() here.
std::string HandKeptLocalizations::profileUpdatedAt(std::string_view time) const
{
    const std::string arguments[] = {std::string(time)};
    return resolveMessage(MessageKey::ProfileUpdatedAt, arguments);
}

std::string HandKeptLocalizations::profileUrlInvalidValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileUrlInvalidValidationDesc);
}

std::string HandKeptLocalizations::profileUrlNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileUrlNullValidationDesc);
}

// In providerInUse a parameter of this name hides the caption and holds the names of the profiles
// concerned.
std::string HandKeptLocalizations::profiles() const
{
    return resolveMessage(MessageKey::Profiles);
}

std::string HandKeptLocalizations::profilesSort() const
{
    return resolveMessage(MessageKey::ProfilesSort);
}

std::string HandKeptLocalizations::project() const
{
    return resolveMessage(MessageKey::Project);
}

std::string HandKeptLocalizations::protocol() const
{
    return resolveMessage(MessageKey::Protocol);
}

std::string HandKeptLocalizations::protocolParam() const
{
    return resolveMessage(MessageKey::ProtocolParam);
}

std::string HandKeptLocalizations::protocolVersion() const
{
    return resolveMessage(MessageKey::ProtocolVersion);
}

// The provider that cannot be removed is {0} and the profiles that use it are {1}, joined into one
// string. The two views can be swapped without a compile error, and the message would then blame
// the provider for using the profiles.
std::string HandKeptLocalizations::providerInUse(std::string_view provider,
                                                 std::string_view profiles) const
{
    const std::string arguments[] = {std::string(provider), std::string(profiles)};
    return resolveMessage(MessageKey::ProviderInUse, arguments);
}

std::string HandKeptLocalizations::providerUrlTip() const
{
    return resolveMessage(MessageKey::ProviderUrlTip);
}

// The parameter of customIssueMissingProviders has this name as well and hides the caption there.
std::string HandKeptLocalizations::providers() const
{
    return resolveMessage(MessageKey::Providers);
}

std::string HandKeptLocalizations::proxies() const
{
    return resolveMessage(MessageKey::Proxies);
}

// The count is passed as its own text for {0} and the caller's rendering for {1}. For 1200 the
// second might be a shortened figure such as "1.2K", while the plural form still follows 1200.
// That is the use of having both: a shortened text would be of no help in choosing a form.
std::string HandKeptLocalizations::proxiesCount(PluralCount count, std::string_view countText) const
{
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::ProxiesCount, arguments, &count);
}

// The first proxy is named and the number goes in as digits. What the number counts, whether all
// proxies or those beyond the first, is settled by the message and the caller together. It is a
// plain integer, so the word after it does not adapt.
std::string HandKeptLocalizations::proxiesProfileLabel(std::string_view firstProxy,
                                                       std::int64_t count) const
{
    const std::string arguments[] = {std::string(firstProxy), std::to_string(count)};
    return resolveMessage(MessageKey::ProxiesProfileLabel, arguments);
}

// The names are one joined string. There is no number beside it, so a single removal and several
// share one sentence.
std::string HandKeptLocalizations::proxiesRemovedTip(std::string_view names) const
{
    const std::string arguments[] = {std::string(names)};
    return resolveMessage(MessageKey::ProxiesRemovedTip, arguments);
}

// The deleted names are {0} and the added ones are {1}. This order matters more than in most
// accessors, as a swapped call gives a sentence that is well formed and says the opposite. An
// empty list on either side fills its slot with nothing, so proxiesRemovedTip suits the case where
// nothing was added.
std::string HandKeptLocalizations::proxiesReplacedTip(std::string_view deletedNames,
                                                      std::string_view addedNames) const
{
    const std::string arguments[] = {std::string(deletedNames), std::string(addedNames)};
    return resolveMessage(MessageKey::ProxiesReplacedTip, arguments);
}

std::string HandKeptLocalizations::proxyChains() const
{
    return resolveMessage(MessageKey::ProxyChains);
}

std::string HandKeptLocalizations::proxyGroup() const
{
    return resolveMessage(MessageKey::ProxyGroup);
}

std::string HandKeptLocalizations::proxyGroupEmpty() const
{
    return resolveMessage(MessageKey::ProxyGroupEmpty);
}

// Just the groups that stand in the way are named. The group that was to be removed is not, so the
// message relies on the user knowing which one was picked.
std::string HandKeptLocalizations::proxyGroupInUse(std::string_view groups) const
{
    const std::string arguments[] = {std::string(groups)};
    return resolveMessage(MessageKey::ProxyGroupInUse, arguments);
}

std::string HandKeptLocalizations::proxyGroupsAfterStart() const
{
    return resolveMessage(MessageKey::ProxyGroupsAfterStart);
}

// This follows proxiesCount with a key of its own. A group and a proxy may need different plural
// forms in the same language, so the noun cannot be passed in as a value.
std::string HandKeptLocalizations::proxyGroupsCount(PluralCount count,
                                                    std::string_view countText) const
{
    // The text of the count comes first in the shown array, ahead of the caller's rendering, which
    // matches the two other accessors of this shape for proxies and rules.
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::ProxyGroupsCount, arguments, &count);
}

std::string HandKeptLocalizations::proxyProviders() const
{
    return resolveMessage(MessageKey::ProxyProviders);
}

std::string HandKeptLocalizations::proxyServerNameserverDesc() const
{
    return resolveMessage(MessageKey::ProxyServerNameserverDesc);
}

std::string HandKeptLocalizations::proxyServerNameserverPolicyDesc() const
{
    return resolveMessage(MessageKey::ProxyServerNameserverPolicyDesc);
}

std::string HandKeptLocalizations::proxyType() const
{
    return resolveMessage(MessageKey::ProxyType);
}

std::string HandKeptLocalizations::pruneCache() const
{
    return resolveMessage(MessageKey::PruneCache);
}

std::string HandKeptLocalizations::publicKey() const
{
    return resolveMessage(MessageKey::PublicKey);
}

std::string HandKeptLocalizations::pureBlack() const
{
    return resolveMessage(MessageKey::PureBlack);
}

std::string HandKeptLocalizations::pureBlackMode() const
{
    return resolveMessage(MessageKey::PureBlackMode);
}

std::string HandKeptLocalizations::qrcode() const
{
    return resolveMessage(MessageKey::Qrcode);
}

std::string HandKeptLocalizations::qrcodeDesc() const
{
    return resolveMessage(MessageKey::QrcodeDesc);
}

std::string HandKeptLocalizations::qrcodeTooLongTip() const
{
    return resolveMessage(MessageKey::QrcodeTooLongTip);
}

std::string HandKeptLocalizations::quickActions() const
{
    return resolveMessage(MessageKey::QuickActions);
}

std::string HandKeptLocalizations::quickEdit() const
{
    return resolveMessage(MessageKey::QuickEdit);
}

std::string HandKeptLocalizations::recentRequests() const
{
    return resolveMessage(MessageKey::RecentRequests);
}

std::string HandKeptLocalizations::recommendedIcons() const
{
    return resolveMessage(MessageKey::RecommendedIcons);
}

std::string HandKeptLocalizations::recordType() const
{
    return resolveMessage(MessageKey::RecordType);
}

std::string HandKeptLocalizations::redirPort() const
{
    return resolveMessage(MessageKey::RedirPort);
}

std::string HandKeptLocalizations::redo() const
{
    return resolveMessage(MessageKey::Redo);
}

std::string HandKeptLocalizations::regenerateCertificate() const
{
    return resolveMessage(MessageKey::RegenerateCertificate);
}

std::string HandKeptLocalizations::regenerateCertificateTip() const
{
    return resolveMessage(MessageKey::RegenerateCertificateTip);
}

std::string HandKeptLocalizations::regex() const
{
    return resolveMessage(MessageKey::Regex);
}

std::string HandKeptLocalizations::releaseMemory() const
{
    return resolveMessage(MessageKey::ReleaseMemory);
}

std::string HandKeptLocalizations::releaseMemoryFailed() const
{
    return resolveMessage(MessageKey::ReleaseMemoryFailed);
}

std::string HandKeptLocalizations::remote() const
{
    return resolveMessage(MessageKey::Remote);
}

std::string HandKeptLocalizations::remoteDestination() const
{
    return resolveMessage(MessageKey::RemoteDestination);
}

std::string HandKeptLocalizations::remoteDnsResolve() const
{
    return resolveMessage(MessageKey::RemoteDnsResolve);
}

// Returns a caption and removes nothing. In the class scope the name hides the C library function
// that deletes a file.
std::string HandKeptLocalizations::remove() const
{
    return resolveMessage(MessageKey::Remove);
}

// The same applies here: this is a caption, and the C library function for renaming a file is
// hidden by it inside the class.
std::string HandKeptLocalizations::rename() const
{
    return resolveMessage(MessageKey::Rename);
}

// The caption for a single replacement is a separate key from replaceAll, so neither is put
// together from the other.
std::string HandKeptLocalizations::replace() const
{
    return resolveMessage(MessageKey::Replace);
}

std::string HandKeptLocalizations::replaceAll() const
{
    return resolveMessage(MessageKey::ReplaceAll);
}

std::string HandKeptLocalizations::request() const
{
    return resolveMessage(MessageKey::Request);
}

std::string HandKeptLocalizations::requestBody() const
{
    return resolveMessage(MessageKey::RequestBody);
}

std::string HandKeptLocalizations::requestHeaders() const
{
    return resolveMessage(MessageKey::RequestHeaders);
}

std::string HandKeptLocalizations::requests() const
{
    return resolveMessage(MessageKey::Requests);
}

std::string HandKeptLocalizations::requestsAndUpdates() const
{
    return resolveMessage(MessageKey::RequestsAndUpdates);
}

std::string HandKeptLocalizations::required() const
{
    return resolveMessage(MessageKey::Required);
}

// A caption in a const method: calling it leaves the object as it was, although the name reads
// like a command.
std::string HandKeptLocalizations::reset() const
{
    return resolveMessage(MessageKey::Reset);
}

// This warning covers the changes on one page, and resetTip is the other one. Neither has a
// placeholder, so the page cannot be named in the text.
std::string HandKeptLocalizations::resetPageChangesTip() const
{
    return resolveMessage(MessageKey::ResetPageChangesTip);
}

std::string HandKeptLocalizations::resetTip() const
{
    return resolveMessage(MessageKey::ResetTip);
}

std::string HandKeptLocalizations::resourceUpdateInterval() const
{
    return resolveMessage(MessageKey::ResourceUpdateInterval);
}

std::string HandKeptLocalizations::resourceUpdateIntervalTip() const
{
    return resolveMessage(MessageKey::ResourceUpdateIntervalTip);
}

std::string HandKeptLocalizations::resources() const
{
    return resolveMessage(MessageKey::Resources);
}

std::string HandKeptLocalizations::respectRules() const
{
    return resolveMessage(MessageKey::RespectRules);
}

std::string HandKeptLocalizations::respectRulesDesc() const
{
    return resolveMessage(MessageKey::RespectRulesDesc);
}

std::string HandKeptLocalizations::response() const
{
    return resolveMessage(MessageKey::Response);
}

std::string HandKeptLocalizations::responseBody() const
{
    return resolveMessage(MessageKey::ResponseBody);
}

std::string HandKeptLocalizations::responseCode() const
{
    return resolveMessage(MessageKey::ResponseCode);
}

std::string HandKeptLocalizations::responseHeaders() const
{
    return resolveMessage(MessageKey::ResponseHeaders);
}

std::string HandKeptLocalizations::restart() const
{
    return resolveMessage(MessageKey::Restart);
}

std::string HandKeptLocalizations::restartCoreTip() const
{
    return resolveMessage(MessageKey::RestartCoreTip);
}

std::string HandKeptLocalizations::restore() const
{
    return resolveMessage(MessageKey::Restore);
}

std::string HandKeptLocalizations::restoreAllData() const
{
    return resolveMessage(MessageKey::RestoreAllData);
}

std::string HandKeptLocalizations::restoreOnlyConfig() const
{
    return resolveMessage(MessageKey::RestoreOnlyConfig);
}

std::string HandKeptLocalizations::restoreStrategy() const
{
    return resolveMessage(MessageKey::RestoreStrategy);
}

// The two strategies have one key each, next to the caption restoreStrategy. The name of a
// strategy in a stored setting has to be mapped to them by the caller.
std::string HandKeptLocalizations::restoreStrategyCompatible() const
{
    return resolveMessage(MessageKey::RestoreStrategyCompatible);
}

std::string HandKeptLocalizations::restoreStrategyOverride() const
{
    return resolveMessage(MessageKey::RestoreStrategyOverride);
}

std::string HandKeptLocalizations::restoreSuccess() const
{
    return resolveMessage(MessageKey::RestoreSuccess);
}

std::string HandKeptLocalizations::result() const
{
    return resolveMessage(MessageKey::Result);
}

std::string HandKeptLocalizations::retry() const
{
    return resolveMessage(MessageKey::Retry);
}

std::string HandKeptLocalizations::root() const
{
    return resolveMessage(MessageKey::Root);
}

std::string HandKeptLocalizations::routeAddress() const
{
    return resolveMessage(MessageKey::RouteAddress);
}

std::string HandKeptLocalizations::routeExcludeAddress() const
{
    return resolveMessage(MessageKey::RouteExcludeAddress);
}

std::string HandKeptLocalizations::routingMark() const
{
    return resolveMessage(MessageKey::RoutingMark);
}

std::string HandKeptLocalizations::ru() const
{
    return resolveMessage(MessageKey::Ru);
}

// Singular caption. The plural is the key rules, and a number of rules is written by rulesCount,
// so the three serve different places and are not forms of one message.
std::string HandKeptLocalizations::rule() const
{
    return resolveMessage(MessageKey::Rule);
}

// The words And, Or and Not occur in this group inside longer names. Standing alone in small
// letters they are operators in C++, but within an identifier they have no such meaning.
std::string HandKeptLocalizations::ruleActionAndDesc() const
{
    return resolveMessage(MessageKey::RuleActionAndDesc);
}

// Each kind of rule has a description under its own key, with the kind written between the common
// beginning and ending. There is no lookup from a rule type at run time, so a new type needs a new
// key, a catalog text and an accessor.
std::string HandKeptLocalizations::ruleActionDomainDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainDesc);
}

std::string HandKeptLocalizations::ruleActionDomainKeywordDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainKeywordDesc);
}

std::string HandKeptLocalizations::ruleActionDomainRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainRegexDesc);
}

std::string HandKeptLocalizations::ruleActionDomainSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainSuffixDesc);
}

std::string HandKeptLocalizations::ruleActionDomainWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainWildcardDesc);
}

std::string HandKeptLocalizations::ruleActionDscpDesc() const
{
    return resolveMessage(MessageKey::RuleActionDscpDesc);
}

std::string HandKeptLocalizations::ruleActionDstPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionDstPortDesc);
}

std::string HandKeptLocalizations::ruleActionGeoipDesc() const
{
    return resolveMessage(MessageKey::RuleActionGeoipDesc);
}

std::string HandKeptLocalizations::ruleActionGeositeDesc() const
{
    return resolveMessage(MessageKey::RuleActionGeositeDesc);
}

std::string HandKeptLocalizations::ruleActionInNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionInNameDesc);
}

std::string HandKeptLocalizations::ruleActionInPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionInPortDesc);
}

std::string HandKeptLocalizations::ruleActionInTypeDesc() const
{
    return resolveMessage(MessageKey::RuleActionInTypeDesc);
}

std::string HandKeptLocalizations::ruleActionInUserDesc() const
{
    return resolveMessage(MessageKey::RuleActionInUserDesc);
}

std::string HandKeptLocalizations::ruleActionIpAsnDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpAsnDesc);
}

// The form with the digit comes first because 6 sorts before the capital D. It is not a variant
// chosen by a parameter but a separate key.
std::string HandKeptLocalizations::ruleActionIpCidr6Desc() const
{
    return resolveMessage(MessageKey::RuleActionIpCidr6Desc);
}

std::string HandKeptLocalizations::ruleActionIpCidrDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpCidrDesc);
}

std::string HandKeptLocalizations::ruleActionIpSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpSuffixDesc);
}

std::string HandKeptLocalizations::ruleActionMatchDesc() const
{
    return resolveMessage(MessageKey::RuleActionMatchDesc);
}

std::string HandKeptLocalizations::ruleActionNetworkDesc() const
{
    return resolveMessage(MessageKey::RuleActionNetworkDesc);
}

std::string HandKeptLocalizations::ruleActionNotDesc() const
{
    return resolveMessage(MessageKey::RuleActionNotDesc);
}

std::string HandKeptLocalizations::ruleActionOrDesc() const
{
    return resolveMessage(MessageKey::RuleActionOrDesc);
}

// For process names and paths there are three ways to match: as given, by regular expression and
// by wildcard. Each has its own text, and the endings Regex and Wildcard tell them apart.
std::string HandKeptLocalizations::ruleActionProcessNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameDesc);
}

std::string HandKeptLocalizations::ruleActionProcessNameRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameRegexDesc);
}

std::string HandKeptLocalizations::ruleActionProcessNameWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameWildcardDesc);
}

std::string HandKeptLocalizations::ruleActionProcessPathDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathDesc);
}

std::string HandKeptLocalizations::ruleActionProcessPathRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathRegexDesc);
}

std::string HandKeptLocalizations::ruleActionProcessPathWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathWildcardDesc);
}

std::string HandKeptLocalizations::ruleActionRematchNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionRematchNameDesc);
}

std::string HandKeptLocalizations::ruleActionRuleSetDesc() const
{
    return resolveMessage(MessageKey::RuleActionRuleSetDesc);
}

// The descriptions with Src in the name speak of the source address. They are separate from those
// for the destination, which have no such mark except for the port, where both Dst and Src are
// written out.
std::string HandKeptLocalizations::ruleActionSrcGeoipDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcGeoipDesc);
}

std::string HandKeptLocalizations::ruleActionSrcIpAsnDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpAsnDesc);
}

std::string HandKeptLocalizations::ruleActionSrcIpCidrDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpCidrDesc);
}

std::string HandKeptLocalizations::ruleActionSrcIpSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpSuffixDesc);
}

std::string HandKeptLocalizations::ruleActionSrcPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcPortDesc);
}

std::string HandKeptLocalizations::ruleActionSubRuleDesc() const
{
    return resolveMessage(MessageKey::RuleActionSubRuleDesc);
}

std::string HandKeptLocalizations::ruleActionUidDesc() const
{
    return resolveMessage(MessageKey::RuleActionUidDesc);
}

std::string HandKeptLocalizations::ruleEmpty() const
{
    return resolveMessage(MessageKey::RuleEmpty);
}

std::string HandKeptLocalizations::ruleListInvalid() const
{
    return resolveMessage(MessageKey::RuleListInvalid);
}

std::string HandKeptLocalizations::rulePresetBittorrentDirect() const
{
    return resolveMessage(MessageKey::RulePresetBittorrentDirect);
}

std::string HandKeptLocalizations::rulePresetBlockDot() const
{
    return resolveMessage(MessageKey::RulePresetBlockDot);
}

std::string HandKeptLocalizations::rulePresetBlockLoopback() const
{
    return resolveMessage(MessageKey::RulePresetBlockLoopback);
}

std::string HandKeptLocalizations::rulePresetBlockQuic() const
{
    return resolveMessage(MessageKey::RulePresetBlockQuic);
}

std::string HandKeptLocalizations::rulePresetBlockStun() const
{
    return resolveMessage(MessageKey::RulePresetBlockStun);
}

std::string HandKeptLocalizations::rulePresetLanDirect() const
{
    return resolveMessage(MessageKey::RulePresetLanDirect);
}

std::string HandKeptLocalizations::rulePresetSystemServicesDirect() const
{
    return resolveMessage(MessageKey::RulePresetSystemServicesDirect);
}

std::string HandKeptLocalizations::ruleProviders() const
{
    return resolveMessage(MessageKey::RuleProviders);
}

std::string HandKeptLocalizations::ruleSet() const
{
    return resolveMessage(MessageKey::RuleSet);
}

std::string HandKeptLocalizations::ruleSetEmptyTip() const
{
    return resolveMessage(MessageKey::RuleSetEmptyTip);
}

// An invalid rule set, an empty one and a mixed one have separate texts, and none of them takes
// the name of the set. invalidRuleSet is the one that names it.
std::string HandKeptLocalizations::ruleSetInvalidTip() const
{
    return resolveMessage(MessageKey::RuleSetInvalidTip);
}

std::string HandKeptLocalizations::ruleSetMixedTip() const
{
    return resolveMessage(MessageKey::RuleSetMixedTip);
}

std::string HandKeptLocalizations::ruleTarget() const
{
    return resolveMessage(MessageKey::RuleTarget);
}

std::string HandKeptLocalizations::ruleTextInvalid() const
{
    return resolveMessage(MessageKey::RuleTextInvalid);
}

// A fixed caption for the list as a whole, without a number.
std::string HandKeptLocalizations::rules() const
{
    return resolveMessage(MessageKey::Rules);
}

// The plural form is decided by count, and countText is there for display alone. If a caller
// passed 1 with the text "12", the sentence would show the singular wording beside 12, so both
// have to be derived from one figure.
std::string HandKeptLocalizations::rulesCount(PluralCount count, std::string_view countText) const
{
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::RulesCount, arguments, &count);
}

// The capital T makes this a different key from runtimeConfig and places it before running. The
// lookup goes by the enumerator, so RunTime and Runtime are not interchangeable.
std::string HandKeptLocalizations::runTime() const
{
    return resolveMessage(MessageKey::RunTime);
}

// A caption for the state. It does not report whether anything runs, and as a string it cannot be
// used as a condition.
std::string HandKeptLocalizations::running() const
{
    return resolveMessage(MessageKey::Running);
}

std::string HandKeptLocalizations::runtimeConfig() const
{
    return resolveMessage(MessageKey::RuntimeConfig);
}

std::string HandKeptLocalizations::safeMode() const
{
    return resolveMessage(MessageKey::SafeMode);
}

// The title is built around the application name as {0}, so a language can put the name before or
// after the words for the mode.
std::string HandKeptLocalizations::safeModeAppTitle(std::string_view appName) const
{
    const std::string arguments[] = {std::string(appName)};
    return resolveMessage(MessageKey::SafeModeAppTitle, arguments);
}

std::string HandKeptLocalizations::saturation() const
{
    return resolveMessage(MessageKey::Saturation);
}

std::string HandKeptLocalizations::save() const
{
    return resolveMessage(MessageKey::Save);
}

std::string HandKeptLocalizations::saveChanges() const
{
    return resolveMessage(MessageKey::SaveChanges);
}

std::string HandKeptLocalizations::script() const
{
    return resolveMessage(MessageKey::Script);
}

std::string HandKeptLocalizations::scriptModeDesc() const
{
    return resolveMessage(MessageKey::ScriptModeDesc);
}

std::string HandKeptLocalizations::scrollToSelected() const
{
    return resolveMessage(MessageKey::ScrollToSelected);
}

std::string HandKeptLocalizations::search() const
{
    return resolveMessage(MessageKey::Search);
}

// The unit caption without a figure. secondsCount is the form to use beside a number, as it agrees
// with it.
std::string HandKeptLocalizations::seconds() const
{
    return resolveMessage(MessageKey::Seconds);
}

// Unlike the texts that end in Ago, this gives a length of time and has no short form. Fractions
// are accepted by the type, and how 2.5 is written is up to its text().
std::string HandKeptLocalizations::secondsCount(PluralCount seconds) const
{
    const std::string arguments[] = {seconds.text()};
    return resolveMessage(MessageKey::SecondsCount, arguments, &seconds);
}

std::string HandKeptLocalizations::secretKey() const
{
    return resolveMessage(MessageKey::SecretKey);
}

// The count is a plain integer, so the sentence stays the same for one section and for many. Zero
// gives "0" and is not replaced by a text saying that there are none.
std::string HandKeptLocalizations::sectionsInEffect(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::SectionsInEffect, arguments);
}

// A caption. Inside the class the name hides any outer function called select, such as the one for
// waiting on sockets.
std::string HandKeptLocalizations::select() const
{
    return resolveMessage(MessageKey::Select);
}

std::string HandKeptLocalizations::selectAll() const
{
    return resolveMessage(MessageKey::SelectAll);
}

std::string HandKeptLocalizations::selectRuleSet() const
{
    return resolveMessage(MessageKey::SelectRuleSet);
}

std::string HandKeptLocalizations::selectSplitStrategy() const
{
    return resolveMessage(MessageKey::SelectSplitStrategy);
}

// This returns a caption and sends nothing; an outer function called send is hidden by it in the
// same way.
std::string HandKeptLocalizations::send() const
{
    return resolveMessage(MessageKey::Send);
}

std::string HandKeptLocalizations::sendFromPhone() const
{
    return resolveMessage(MessageKey::SendFromPhone);
}

std::string HandKeptLocalizations::sendFromPhoneConfirmTitle() const
{
    return resolveMessage(MessageKey::SendFromPhoneConfirmTitle);
}

std::string HandKeptLocalizations::sendFromPhoneNoNetwork() const
{
    return resolveMessage(MessageKey::SendFromPhoneNoNetwork);
}

// The texts for the page and those for the dialog are told apart by the word Page in the name. If
// the page is written out once and served, it keeps the language that was current when it was
// built.
std::string HandKeptLocalizations::sendFromPhonePageHint() const
{
    return resolveMessage(MessageKey::SendFromPhonePageHint);
}

std::string HandKeptLocalizations::sendFromPhonePageSent() const
{
    return resolveMessage(MessageKey::SendFromPhonePageSent);
}

std::string HandKeptLocalizations::sendFromPhonePageTitle() const
{
    return resolveMessage(MessageKey::SendFromPhonePageTitle);
}

std::string HandKeptLocalizations::sendFromPhonePermissionDenied() const
{
    return resolveMessage(MessageKey::SendFromPhonePermissionDenied);
}

std::string HandKeptLocalizations::sendFromPhoneTip() const
{
    return resolveMessage(MessageKey::SendFromPhoneTip);
}

std::string HandKeptLocalizations::server() const
{
    return resolveMessage(MessageKey::Server);
}

// The number of services with trouble chooses the plural form. When there are none,
// serviceAllAvailable has the proper wording; a count of 0 passed here is not redirected to it.
std::string HandKeptLocalizations::serviceAbnormalCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::ServiceAbnormalCount, arguments, &count);
}

std::string HandKeptLocalizations::serviceAllAvailable() const
{
    return resolveMessage(MessageKey::ServiceAllAvailable);
}

// The single states of a service are one key each. They take no service name, so they fit a list
// where the name stands beside the state.
std::string HandKeptLocalizations::serviceAvailable() const
{
    return resolveMessage(MessageKey::ServiceAvailable);
}

std::string HandKeptLocalizations::serviceBlocked() const
{
    return resolveMessage(MessageKey::ServiceBlocked);
}

std::string HandKeptLocalizations::serviceCheckAll() const
{
    return resolveMessage(MessageKey::ServiceCheckAll);
}

std::string HandKeptLocalizations::serviceComingSoon() const
{
    return resolveMessage(MessageKey::ServiceComingSoon);
}

std::string HandKeptLocalizations::serviceDisallowedIsp() const
{
    return resolveMessage(MessageKey::ServiceDisallowedIsp);
}

std::string HandKeptLocalizations::serviceFailed() const
{
    return resolveMessage(MessageKey::ServiceFailed);
}

std::string HandKeptLocalizations::serviceManage() const
{
    return resolveMessage(MessageKey::ServiceManage);
}

std::string HandKeptLocalizations::serviceOriginalsOnly() const
{
    return resolveMessage(MessageKey::ServiceOriginalsOnly);
}

std::string HandKeptLocalizations::servicePending() const
{
    return resolveMessage(MessageKey::ServicePending);
}

std::string HandKeptLocalizations::serviceRestricted() const
{
    return resolveMessage(MessageKey::ServiceRestricted);
}

std::string HandKeptLocalizations::serviceShownOnDashboard() const
{
    return resolveMessage(MessageKey::ServiceShownOnDashboard);
}

std::string HandKeptLocalizations::serviceStatus() const
{
    return resolveMessage(MessageKey::ServiceStatus);
}

std::string HandKeptLocalizations::serviceUnavailable() const
{
    return resolveMessage(MessageKey::ServiceUnavailable);
}

std::string HandKeptLocalizations::serviceUnsupportedRegion() const
{
    return resolveMessage(MessageKey::ServiceUnsupportedRegion);
}

std::string HandKeptLocalizations::settingEntries() const
{
    return resolveMessage(MessageKey::SettingEntries);
}

std::string HandKeptLocalizations::settings() const
{
    return resolveMessage(MessageKey::Settings);
}

// The noun is fixed by the key, and the number alone varies. Compared with rulesCount there is no
// second rendering, so large numbers are shown in the form given by text().
std::string HandKeptLocalizations::settingsCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::SettingsCount, arguments, &count);
}

// The link is inserted as received, even though it could not be read. It may therefore be long or
// hold odd characters, and cutting it down has to happen before the call. The parameter hides the
// accessor link().
std::string HandKeptLocalizations::shareLinkUnreadable(std::string_view link) const
{
    const std::string arguments[] = {std::string(link)};
    return resolveMessage(MessageKey::ShareLinkUnreadable, arguments);
}

// This is the message for several links taken together and names none of them, in contrast to
// shareLinkUnreadable.
std::string HandKeptLocalizations::shareLinksInvalid() const
{
    return resolveMessage(MessageKey::ShareLinksInvalid);
}

std::string HandKeptLocalizations::shareQrcodeTip() const
{
    return resolveMessage(MessageKey::ShareQrcodeTip);
}

std::string HandKeptLocalizations::show() const
{
    return resolveMessage(MessageKey::Show);
}

// The captions for folding and unfolding are two keys. The caller picks one according to its own
// state, as no flag is taken.
std::string HandKeptLocalizations::showLess() const
{
    return resolveMessage(MessageKey::ShowLess);
}

std::string HandKeptLocalizations::showMore() const
{
    return resolveMessage(MessageKey::ShowMore);
}

std::string HandKeptLocalizations::showNotificationStopAction() const
{
    return resolveMessage(MessageKey::ShowNotificationStopAction);
}

std::string HandKeptLocalizations::showPassword() const
{
    return resolveMessage(MessageKey::ShowPassword);
}

std::string HandKeptLocalizations::sidebar() const
{
    return resolveMessage(MessageKey::Sidebar);
}

std::string HandKeptLocalizations::silentLaunch() const
{
    return resolveMessage(MessageKey::SilentLaunch);
}

std::string HandKeptLocalizations::singleImport() const
{
    return resolveMessage(MessageKey::SingleImport);
}

std::string HandKeptLocalizations::singleShareLinkOnly() const
{
    return resolveMessage(MessageKey::SingleShareLinkOnly);
}

// The label is that of a field which accepts one value. How many values were entered is not passed
// and so cannot be reported.
std::string HandKeptLocalizations::singleValueTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::SingleValueTip, arguments);
}

// Returns the caption for a size and not a number of elements. Generic code that asks an object
// for its size would get a string from this class.
std::string HandKeptLocalizations::size() const
{
    return resolveMessage(MessageKey::Size);
}

std::string HandKeptLocalizations::skipCertVerify() const
{
    return resolveMessage(MessageKey::SkipCertVerify);
}

std::string HandKeptLocalizations::skipDomain() const
{
    return resolveMessage(MessageKey::SkipDomain);
}

std::string HandKeptLocalizations::skipDstAddress() const
{
    return resolveMessage(MessageKey::SkipDstAddress);
}

std::string HandKeptLocalizations::skipServerCertVerify() const
{
    return resolveMessage(MessageKey::SkipServerCertVerify);
}

std::string HandKeptLocalizations::skipSrcAddress() const
{
    return resolveMessage(MessageKey::SkipSrcAddress);
}

std::string HandKeptLocalizations::slide() const
{
    return resolveMessage(MessageKey::Slide);
}

std::string HandKeptLocalizations::sliders() const
{
    return resolveMessage(MessageKey::Sliders);
}

std::string HandKeptLocalizations::sniffProtocols() const
{
    return resolveMessage(MessageKey::SniffProtocols);
}

std::string HandKeptLocalizations::sniffer() const
{
    return resolveMessage(MessageKey::Sniffer);
}

std::string HandKeptLocalizations::socksPort() const
{
    return resolveMessage(MessageKey::SocksPort);
}

std::string HandKeptLocalizations::softStyle() const
{
    return resolveMessage(MessageKey::SoftStyle);
}

// A caption; ordering a container still goes through the standard algorithm, which has to be
// written with its namespace in member bodies.
std::string HandKeptLocalizations::sort() const
{
    return resolveMessage(MessageKey::Sort);
}

std::string HandKeptLocalizations::source() const
{
    return resolveMessage(MessageKey::Source);
}

std::string HandKeptLocalizations::sourceIp() const
{
    return resolveMessage(MessageKey::SourceIp);
}

std::string HandKeptLocalizations::specialProxy() const
{
    return resolveMessage(MessageKey::SpecialProxy);
}

std::string HandKeptLocalizations::specialRules() const
{
    return resolveMessage(MessageKey::SpecialRules);
}

std::string HandKeptLocalizations::spectrum() const
{
    return resolveMessage(MessageKey::Spectrum);
}

std::string HandKeptLocalizations::speedStatistics() const
{
    return resolveMessage(MessageKey::SpeedStatistics);
}

std::string HandKeptLocalizations::splitStrategy() const
{
    return resolveMessage(MessageKey::SplitStrategy);
}

std::string HandKeptLocalizations::splitStrategyNotEmpty() const
{
    return resolveMessage(MessageKey::SplitStrategyNotEmpty);
}

std::string HandKeptLocalizations::ssidsEmpty() const
{
    return resolveMessage(MessageKey::SsidsEmpty);
}

std::string HandKeptLocalizations::stackMode() const
{
    return resolveMessage(MessageKey::StackMode);
}

std::string HandKeptLocalizations::stackTrace() const
{
    return resolveMessage(MessageKey::StackTrace);
}

std::string HandKeptLocalizations::standard() const
{
    return resolveMessage(MessageKey::Standard);
}

std::string HandKeptLocalizations::standardModeDesc() const
{
    return resolveMessage(MessageKey::StandardModeDesc);
}

// Despite the name, nothing is started: like the rest, the method is const and just looks up a
// text.
std::string HandKeptLocalizations::start() const
{
    return resolveMessage(MessageKey::Start);
}

std::string HandKeptLocalizations::startFromScratch() const
{
    return resolveMessage(MessageKey::StartFromScratch);
}

std::string HandKeptLocalizations::startVpn() const
{
    return resolveMessage(MessageKey::StartVpn);
}

std::string HandKeptLocalizations::startupAndBackground() const
{
    return resolveMessage(MessageKey::StartupAndBackground);
}

// The caption for a status field, separate from statusDesc. The status itself has to come from
// elsewhere.
std::string HandKeptLocalizations::status() const
{
    return resolveMessage(MessageKey::Status);
}

std::string HandKeptLocalizations::statusDesc() const
{
    return resolveMessage(MessageKey::StatusDesc);
}

// The counterpart of start. A button that switches between them has to choose the accessor on each
// redraw, since the returned text does not follow the state.
std::string HandKeptLocalizations::stop() const
{
    return resolveMessage(MessageKey::Stop);
}

std::string HandKeptLocalizations::stopUpdateDownloadTip() const
{
    return resolveMessage(MessageKey::StopUpdateDownloadTip);
}

std::string HandKeptLocalizations::stopVpn() const
{
    return resolveMessage(MessageKey::StopVpn);
}

std::string HandKeptLocalizations::strategy() const
{
    return resolveMessage(MessageKey::Strategy);
}

std::string HandKeptLocalizations::strictRoute() const
{
    return resolveMessage(MessageKey::StrictRoute);
}

std::string HandKeptLocalizations::strictRouteDesc() const
{
    return resolveMessage(MessageKey::StrictRouteDesc);
}

std::string HandKeptLocalizations::style() const
{
    return resolveMessage(MessageKey::Style);
}

std::string HandKeptLocalizations::submit() const
{
    return resolveMessage(MessageKey::Submit);
}

std::string HandKeptLocalizations::subscriptionInfo() const
{
    return resolveMessage(MessageKey::SubscriptionInfo);
}

std::string HandKeptLocalizations::sudoPasswordTitle() const
{
    return resolveMessage(MessageKey::SudoPasswordTitle);
}

std::string HandKeptLocalizations::suspended() const
{
    return resolveMessage(MessageKey::Suspended);
}

std::string HandKeptLocalizations::switchProfile() const
{
    return resolveMessage(MessageKey::SwitchProfile);
}

// The name hides an outer function called sync in the class scope; what is returned here is a
// caption.
std::string HandKeptLocalizations::sync() const
{
    return resolveMessage(MessageKey::Sync);
}

// Here the C library function that runs a command is hidden by the caption, and in
// mitmModuleSystemTip the caption is hidden in turn by a parameter.
std::string HandKeptLocalizations::system() const
{
    return resolveMessage(MessageKey::System);
}

std::string HandKeptLocalizations::systemApp() const
{
    return resolveMessage(MessageKey::SystemApp);
}

std::string HandKeptLocalizations::systemProxy() const
{
    return resolveMessage(MessageKey::SystemProxy);
}

std::string HandKeptLocalizations::tab() const
{
    return resolveMessage(MessageKey::Tab);
}

std::string HandKeptLocalizations::tabAnimation() const
{
    return resolveMessage(MessageKey::TabAnimation);
}

std::string HandKeptLocalizations::tapIconToRetry() const
{
    return resolveMessage(MessageKey::TapIconToRetry);
}

std::string HandKeptLocalizations::tapToAuthorize() const
{
    return resolveMessage(MessageKey::TapToAuthorize);
}

std::string HandKeptLocalizations::target() const
{
    return resolveMessage(MessageKey::Target);
}

std::string HandKeptLocalizations::tcpConcurrent() const
{
    return resolveMessage(MessageKey::TcpConcurrent);
}

std::string HandKeptLocalizations::testInterval() const
{
    return resolveMessage(MessageKey::TestInterval);
}

std::string HandKeptLocalizations::testUrl() const
{
    return resolveMessage(MessageKey::TestUrl);
}

std::string HandKeptLocalizations::testWhenUsed() const
{
    return resolveMessage(MessageKey::TestWhenUsed);
}

std::string HandKeptLocalizations::textScale() const
{
    return resolveMessage(MessageKey::TextScale);
}

std::string HandKeptLocalizations::textScalePreview() const
{
    return resolveMessage(MessageKey::TextScalePreview);
}

std::string HandKeptLocalizations::theme() const
{
    return resolveMessage(MessageKey::Theme);
}

std::string HandKeptLocalizations::themeColor() const
{
    return resolveMessage(MessageKey::ThemeColor);
}

std::string HandKeptLocalizations::themeMode() const
{
    return resolveMessage(MessageKey::ThemeMode);
}

std::string HandKeptLocalizations::tight() const
{
    return resolveMessage(MessageKey::Tight);
}

// The C library function time is hidden by this caption inside the class, so code added here that
// needs the clock should use the qualified name.
std::string HandKeptLocalizations::time() const
{
    return resolveMessage(MessageKey::Time);
}

std::string HandKeptLocalizations::timeToFirstByte() const
{
    return resolveMessage(MessageKey::TimeToFirstByte);
}

// A caption for the setting or the state. The number of groups that timed out is reported by
// groupTimeoutCount.
std::string HandKeptLocalizations::timeout() const
{
    return resolveMessage(MessageKey::Timeout);
}

std::string HandKeptLocalizations::tintedStyle() const
{
    return resolveMessage(MessageKey::TintedStyle);
}

std::string HandKeptLocalizations::tip() const
{
    return resolveMessage(MessageKey::Tip);
}

std::string HandKeptLocalizations::toggle() const
{
    return resolveMessage(MessageKey::Toggle);
}

std::string HandKeptLocalizations::tolerance() const
{
    return resolveMessage(MessageKey::Tolerance);
}

std::string HandKeptLocalizations::tools() const
{
    return resolveMessage(MessageKey::Tools);
}

std::string HandKeptLocalizations::torch() const
{
    return resolveMessage(MessageKey::Torch);
}

// In invalidOfCount the parameter of this name is used instead of the caption.
std::string HandKeptLocalizations::total() const
{
    return resolveMessage(MessageKey::Total);
}

// The caption has no figure in it. trafficTotal is the text that carries an amount, so this one
// suits a table where the figure stands in a column of its own.
std::string HandKeptLocalizations::totalDownload() const
{
    return resolveMessage(MessageKey::TotalDownload);
}

std::string HandKeptLocalizations::totalTraffic() const
{
    return resolveMessage(MessageKey::TotalTraffic);
}

std::string HandKeptLocalizations::totalUpload() const
{
    return resolveMessage(MessageKey::TotalUpload);
}

std::string HandKeptLocalizations::tproxyPort() const
{
    return resolveMessage(MessageKey::TproxyPort);
}

std::string HandKeptLocalizations::traffic() const
{
    return resolveMessage(MessageKey::Traffic);
}

// The rate arrives with its unit and rounding already applied. It is inserted as {0}, so a
// translation can place it before or after the word for the peak.
std::string HandKeptLocalizations::trafficPeak(std::string_view rate) const
{
    const std::string arguments[] = {std::string(rate)};
    return resolveMessage(MessageKey::TrafficPeak, arguments);
}

// This has the same shape as trafficPeak, but the value is an amount and not a rate. As both are
// plain text, the type system does not hold back a rate passed here by mistake.
std::string HandKeptLocalizations::trafficTotal(std::string_view amount) const
{
    const std::string arguments[] = {std::string(amount)};
    return resolveMessage(MessageKey::TrafficTotal, arguments);
}

std::string HandKeptLocalizations::trafficUsage() const
{
    return resolveMessage(MessageKey::TrafficUsage);
}

std::string HandKeptLocalizations::transport() const
{
    return resolveMessage(MessageKey::Transport);
}

// The transport is shown under the name given by the caller, and the parameter hides the accessor
// transport() in this body. One key serves for any transport, unlike the rule descriptions, where
// each kind has its own.
std::string HandKeptLocalizations::transportHeaders(std::string_view transport) const
{
    const std::string arguments[] = {std::string(transport)};
    return resolveMessage(MessageKey::TransportHeaders, arguments);
}

std::string HandKeptLocalizations::trustCertificate() const
{
    return resolveMessage(MessageKey::TrustCertificate);
}

std::string HandKeptLocalizations::tun() const
{
    return resolveMessage(MessageKey::Tun);
}

std::string HandKeptLocalizations::tunAuthorizationFailed() const
{
    return resolveMessage(MessageKey::TunAuthorizationFailed);
}

std::string HandKeptLocalizations::tunDesc() const
{
    return resolveMessage(MessageKey::TunDesc);
}

std::string HandKeptLocalizations::tunOverrideDesc() const
{
    return resolveMessage(MessageKey::TunOverrideDesc);
}

// The captions for turning off and on are whole phrases with a key each, since the word order
// around the verb differs between languages.
std::string HandKeptLocalizations::turnOff() const
{
    return resolveMessage(MessageKey::TurnOff);
}

std::string HandKeptLocalizations::turnOn() const
{
    return resolveMessage(MessageKey::TurnOn);
}

std::string HandKeptLocalizations::udpRelayMode() const
{
    return resolveMessage(MessageKey::UdpRelayMode);
}

std::string HandKeptLocalizations::udpTimeout() const
{
    return resolveMessage(MessageKey::UdpTimeout);
}

std::string HandKeptLocalizations::udpTimeoutDesc() const
{
    return resolveMessage(MessageKey::UdpTimeoutDesc);
}

std::string HandKeptLocalizations::ultra() const
{
    return resolveMessage(MessageKey::Ultra);
}

std::string HandKeptLocalizations::undo() const
{
    return resolveMessage(MessageKey::Undo);
}

std::string HandKeptLocalizations::unifiedDelay() const
{
    return resolveMessage(MessageKey::UnifiedDelay);
}

std::string HandKeptLocalizations::unknown() const
{
    return resolveMessage(MessageKey::Unknown);
}

std::string HandKeptLocalizations::unknownNetworkError() const
{
    return resolveMessage(MessageKey::UnknownNetworkError);
}

std::string HandKeptLocalizations::unmaximize() const
{
    return resolveMessage(MessageKey::Unmaximize);
}

std::string HandKeptLocalizations::unnamed() const
{
    return resolveMessage(MessageKey::Unnamed);
}

std::string HandKeptLocalizations::unpinWindow() const
{
    return resolveMessage(MessageKey::UnpinWindow);
}

// A caption in a const method; no update is begun by calling it.
std::string HandKeptLocalizations::update() const
{
    return resolveMessage(MessageKey::Update);
}

// A failed download, a failed installation and an update that could not be verified are separate
// messages. None of them takes an error text, so the detail has to be shown or logged apart.
std::string HandKeptLocalizations::updateDownloadFailed() const
{
    return resolveMessage(MessageKey::UpdateDownloadFailed);
}

std::string HandKeptLocalizations::updateDownloadStarted() const
{
    return resolveMessage(MessageKey::UpdateDownloadStarted);
}

std::string HandKeptLocalizations::updateDownloadTest() const
{
    return resolveMessage(MessageKey::UpdateDownloadTest);
}

std::string HandKeptLocalizations::updateFailed() const
{
    return resolveMessage(MessageKey::UpdateFailed);
}

std::string HandKeptLocalizations::updateInstallFailed() const
{
    return resolveMessage(MessageKey::UpdateInstallFailed);
}

std::string HandKeptLocalizations::updateNotVerified() const
{
    return resolveMessage(MessageKey::UpdateNotVerified);
}

std::string HandKeptLocalizations::updateReady() const
{
    return resolveMessage(MessageKey::UpdateReady);
}

std::string HandKeptLocalizations::updateReadyTip() const
{
    return resolveMessage(MessageKey::UpdateReadyTip);
}

std::string HandKeptLocalizations::updateRestartTip() const
{
    return resolveMessage(MessageKey::UpdateRestartTip);
}

std::string HandKeptLocalizations::upload() const
{
    return resolveMessage(MessageKey::Upload);
}

std::string HandKeptLocalizations::uploadBandwidth() const
{
    return resolveMessage(MessageKey::UploadBandwidth);
}

// Inside createProfileFromUrlTip the parameter of this name is meant and not the caption.
std::string HandKeptLocalizations::url() const
{
    return resolveMessage(MessageKey::Url);
}

std::string HandKeptLocalizations::urlRewrite() const
{
    return resolveMessage(MessageKey::UrlRewrite);
}

// The field is named through its label and the address that was rejected is not repeated. For a
// label "Test URL" the value of {0} is that text.
std::string HandKeptLocalizations::urlTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::UrlTip, arguments);
}

std::string HandKeptLocalizations::useHosts() const
{
    return resolveMessage(MessageKey::UseHosts);
}

std::string HandKeptLocalizations::useSystemHosts() const
{
    return resolveMessage(MessageKey::UseSystemHosts);
}

std::string HandKeptLocalizations::usedShort() const
{
    return resolveMessage(MessageKey::UsedShort);
}

std::string HandKeptLocalizations::usedTraffic() const
{
    return resolveMessage(MessageKey::UsedTraffic);
}

std::string HandKeptLocalizations::userAgent() const
{
    return resolveMessage(MessageKey::UserAgent);
}

std::string HandKeptLocalizations::username() const
{
    return resolveMessage(MessageKey::Username);
}

// The date is formatted before the call, so the order of day and month follows the caller's
// formatting and not the catalog. If the message and the date are to agree in language, both must
// use the same locale.
std::string HandKeptLocalizations::validUntil(std::string_view date) const
{
    const std::string arguments[] = {std::string(date)};
    return resolveMessage(MessageKey::ValidUntil, arguments);
}

// Returns the caption of a value field. The method takes nothing and does not give access to any
// stored value.
std::string HandKeptLocalizations::value() const
{
    return resolveMessage(MessageKey::Value);
}

std::string HandKeptLocalizations::view() const
{
    return resolveMessage(MessageKey::View);
}

std::string HandKeptLocalizations::viewAll() const
{
    return resolveMessage(MessageKey::ViewAll);
}

std::string HandKeptLocalizations::virtualIpv4() const
{
    return resolveMessage(MessageKey::VirtualIpv4);
}

std::string HandKeptLocalizations::vividStyle() const
{
    return resolveMessage(MessageKey::VividStyle);
}

std::string HandKeptLocalizations::vpnConfigChangeDetected() const
{
    return resolveMessage(MessageKey::VpnConfigChangeDetected);
}

// The enumerator is the accessor with its first letter raised and nothing else changed, which is
// the same step that the generator test checks for this very name.
std::string HandKeptLocalizations::webDAVConfiguration() const
{
    return resolveMessage(MessageKey::WebDAVConfiguration);
}

std::string HandKeptLocalizations::whitelistMode() const
{
    return resolveMessage(MessageKey::WhitelistMode);
}

std::string HandKeptLocalizations::writeToSystem() const
{
    return resolveMessage(MessageKey::WriteToSystem);
}

std::string HandKeptLocalizations::writeToSystemDesc() const
{
    return resolveMessage(MessageKey::WriteToSystemDesc);
}

// The conversion to years happens before the call. The count is shown and also chooses the form,
// so 1 and 2 can have different wording while sharing one accessor.
std::string HandKeptLocalizations::yearsAgo(PluralCount years) const
{
    const std::string arguments[] = {years.text()};
    return resolveMessage(MessageKey::YearsAgo, arguments, &years);
}

// As with the other short forms, this key is independent of the long one, and both have to be kept
// up when a language is added.
std::string HandKeptLocalizations::yearsAgoShort(PluralCount years) const
{
    // The text is taken from the count by text() and not by std::to_string, so the way a whole
    // number or a fraction is written is decided in one place.
    const std::string arguments[] = {years.text()};
    return resolveMessage(MessageKey::YearsAgoShort, arguments, &years);
}

std::string HandKeptLocalizations::yes() const
{
    return resolveMessage(MessageKey::Yes);
}

// The enumerator keeps both capitals because it is made from the key. The catalog for the same
// language is spelled ZhCn in the code, since that name is made from a locale, where each part
// gets one capital.
std::string HandKeptLocalizations::zhCN() const
{
    return resolveMessage(MessageKey::ZhCN);
}

} // namespace l10n
