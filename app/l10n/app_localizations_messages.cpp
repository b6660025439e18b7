/*
 * Gives every message its own named accessor, each of which forwards to resolveMessage with a
 * fixed MessageKey whose name is the method name in upper camel case. Control takes one of three
 * paths: a key alone, a key with an array of argument strings, or a key with that array and a
 * pointer to a PluralCount. Arguments are turned into owned std::string values first, and their
 * order in the array is the order in which the resolver receives them. Nothing is cached here, so
 * a call resolves its key again and returns a fresh string that the caller owns. A new message
 * needs a declaration in the class, an enumerator in MessageKey and an accessor here.
 */
#include "app/l10n/app_localizations.h"

#include "app/l10n/intl/message_key.h"
#include "app/l10n/intl/message_resolver.h"

namespace l10n {

// This is the pattern for messages without placeholders. The key is a compile-time constant, so a
// misspelt enumerator stops the build, while a wrong but existing one compiles and yields another
// message's text.
std::string AppLocalizations::about() const
{
    return resolveMessage(MessageKey::About);
}

std::string AppLocalizations::accessControl() const
{
    return resolveMessage(MessageKey::AccessControl);
}

// The allow, disabled and not-allow descriptions are three separate keys. Nothing here looks at
// the access control state, so the caller picks the accessor that matches it.
std::string AppLocalizations::accessControlAllowDesc() const
{
    return resolveMessage(MessageKey::AccessControlAllowDesc);
}

std::string AppLocalizations::accessControlDisabledDesc() const
{
    return resolveMessage(MessageKey::AccessControlDisabledDesc);
}

std::string AppLocalizations::accessControlNotAllowDesc() const
{
    return resolveMessage(MessageKey::AccessControlNotAllowDesc);
}

// The count travels twice: as text for the message's argument, and as the PluralCount itself, so
// that the resolver has the quantity and not just its printed form.
std::string AppLocalizations::accessControlSelectedCount(PluralCount count) const
{
    // text() supplies the printed form of the number. Its result has to convert implicitly to
    // std::string, because the element is written without a cast.
    const std::string arguments[] = {count.text()};
    // count is a by-value parameter, so &count points at this method's own copy. The pointer is
    // valid until the method returns and must not be kept by the resolver. Leaving out this third
    // argument would still pass the number's text but would withhold the PluralCount.
    return resolveMessage(MessageKey::AccessControlSelectedCount, arguments, &count);
}

std::string AppLocalizations::account() const
{
    return resolveMessage(MessageKey::Account);
}

std::string AppLocalizations::action() const
{
    return resolveMessage(MessageKey::Action);
}

// The accessors beginning with action have their own keys even where a similar message exists, as
// with delayTest. The two texts can therefore differ, and changing one does not change the other.
std::string AppLocalizations::actionDelayTest() const
{
    return resolveMessage(MessageKey::ActionDelayTest);
}

std::string AppLocalizations::actionDirectMode() const
{
    return resolveMessage(MessageKey::ActionDirectMode);
}

std::string AppLocalizations::actionGlobalMode() const
{
    return resolveMessage(MessageKey::ActionGlobalMode);
}

std::string AppLocalizations::actionMode() const
{
    return resolveMessage(MessageKey::ActionMode);
}

std::string AppLocalizations::actionProxy() const
{
    return resolveMessage(MessageKey::ActionProxy);
}

std::string AppLocalizations::actionRuleMode() const
{
    return resolveMessage(MessageKey::ActionRuleMode);
}

std::string AppLocalizations::actionStart() const
{
    return resolveMessage(MessageKey::ActionStart);
}

std::string AppLocalizations::actionTun() const
{
    return resolveMessage(MessageKey::ActionTun);
}

std::string AppLocalizations::actionUpdateProfiles() const
{
    return resolveMessage(MessageKey::ActionUpdateProfiles);
}

std::string AppLocalizations::actionView() const
{
    return resolveMessage(MessageKey::ActionView);
}

std::string AppLocalizations::add() const
{
    return resolveMessage(MessageKey::Add);
}

// The add… accessors carry the complete phrase in one key. They do not join add() with a noun,
// which would fix a word order that does not suit all languages.
std::string AppLocalizations::addCustomProxy() const
{
    return resolveMessage(MessageKey::AddCustomProxy);
}

std::string AppLocalizations::addFilters() const
{
    return resolveMessage(MessageKey::AddFilters);
}

std::string AppLocalizations::addNodes() const
{
    return resolveMessage(MessageKey::AddNodes);
}

std::string AppLocalizations::addOverrideEntry() const
{
    return resolveMessage(MessageKey::AddOverrideEntry);
}

std::string AppLocalizations::addProfile() const
{
    return resolveMessage(MessageKey::AddProfile);
}

std::string AppLocalizations::addProxyGroup() const
{
    return resolveMessage(MessageKey::AddProxyGroup);
}

std::string AppLocalizations::addRule() const
{
    return resolveMessage(MessageKey::AddRule);
}

std::string AppLocalizations::addSettingEntry() const
{
    return resolveMessage(MessageKey::AddSettingEntry);
}

std::string AppLocalizations::addSsid() const
{
    return resolveMessage(MessageKey::AddSsid);
}

std::string AppLocalizations::addToLocalProxies() const
{
    return resolveMessage(MessageKey::AddToLocalProxies);
}

// Not related to addedToLocalProxies beyond the similar name: this one takes no argument and
// returns a fixed text for its key.
std::string AppLocalizations::addedRules() const
{
    return resolveMessage(MessageKey::AddedRules);
}

// Pattern for messages with one text argument. The proxy name is handed over verbatim, without
// trimming or an emptiness check, so an empty view arrives at the resolver as an empty string.
std::string AppLocalizations::addedToLocalProxies(std::string_view proxy) const
{
    // The cast is required: std::string's constructor from std::string_view is explicit, so a bare
    // {proxy} would not compile. It copies exactly the length of the view, which means the
    // caller's text need not end in a null character.
    const std::string arguments[] = {std::string(proxy)};
    // The array is a local that outlives this call, and the result is returned by value, so the
    // returned text does not depend on the array or on the caller's buffer.
    return resolveMessage(MessageKey::AddedToLocalProxies, arguments);
}

std::string AppLocalizations::additionalParameters() const
{
    return resolveMessage(MessageKey::AdditionalParameters);
}

std::string AppLocalizations::additionalPrefix() const
{
    return resolveMessage(MessageKey::AdditionalPrefix);
}

std::string AppLocalizations::additionalSuffix() const
{
    return resolveMessage(MessageKey::AdditionalSuffix);
}

std::string AppLocalizations::address() const
{
    return resolveMessage(MessageKey::Address);
}

std::string AppLocalizations::addressTip() const
{
    return resolveMessage(MessageKey::AddressTip);
}

std::string AppLocalizations::advancedConfig() const
{
    return resolveMessage(MessageKey::AdvancedConfig);
}

std::string AppLocalizations::ageEncryptedProfile() const
{
    return resolveMessage(MessageKey::AgeEncryptedProfile);
}

std::string AppLocalizations::ageSecretKey() const
{
    return resolveMessage(MessageKey::AgeSecretKey);
}

// The tip has no parameter, so it cannot say which profile needs the key. A caller that wants to
// name the profile has to show that separately.
std::string AppLocalizations::ageSecretKeyRequiredTip() const
{
    return resolveMessage(MessageKey::AgeSecretKeyRequiredTip);
}

std::string AppLocalizations::agree() const
{
    return resolveMessage(MessageKey::Agree);
}

// This and allReferencedProxyProviders have the same signature and nearly the same name, so
// exchanging them compiles without a warning and shows the wrong label.
std::string AppLocalizations::allReferencedProxies() const
{
    return resolveMessage(MessageKey::AllReferencedProxies);
}

std::string AppLocalizations::allReferencedProxyProviders() const
{
    return resolveMessage(MessageKey::AllReferencedProxyProviders);
}

std::string AppLocalizations::allowBypass() const
{
    return resolveMessage(MessageKey::AllowBypass);
}

std::string AppLocalizations::allowLan() const
{
    return resolveMessage(MessageKey::AllowLan);
}

std::string AppLocalizations::allowedIps() const
{
    return resolveMessage(MessageKey::AllowedIps);
}

// Counterpart of addedToLocalProxies with the same parameter. The check for whether the proxy is
// present is the caller's job; this method just builds the text for the outcome.
std::string AppLocalizations::alreadyInLocalProxies(std::string_view proxy) const
{
    const std::string arguments[] = {std::string(proxy)};
    return resolveMessage(MessageKey::AlreadyInLocalProxies, arguments);
}

std::string AppLocalizations::answers() const
{
    return resolveMessage(MessageKey::Answers);
}

std::string AppLocalizations::app() const
{
    return resolveMessage(MessageKey::App);
}

std::string AppLocalizations::appAccessControl() const
{
    return resolveMessage(MessageKey::AppAccessControl);
}

std::string AppLocalizations::appIconDesign() const
{
    return resolveMessage(MessageKey::AppIconDesign);
}

std::string AppLocalizations::appProxiesEmpty() const
{
    return resolveMessage(MessageKey::AppProxiesEmpty);
}

std::string AppLocalizations::appendSystemDns() const
{
    return resolveMessage(MessageKey::AppendSystemDns);
}

std::string AppLocalizations::applied() const
{
    return resolveMessage(MessageKey::Applied);
}

std::string AppLocalizations::applyNow() const
{
    return resolveMessage(MessageKey::ApplyNow);
}

// Returns the text of the Arguments key. In the accessors that take parameters, a local array also
// named arguments hides this method, so the bare name there means the array and not this message.
std::string AppLocalizations::arguments() const
{
    return resolveMessage(MessageKey::Arguments);
}

std::string AppLocalizations::authentication() const
{
    return resolveMessage(MessageKey::Authentication);
}

std::string AppLocalizations::authenticationSystemProxyDesc() const
{
    return resolveMessage(MessageKey::AuthenticationSystemProxyDesc);
}

// authorize and authorized differ by one letter and share a signature. The first uses the
// Authorize key and the second the Authorized key, so a slip at the call site is not caught by the
// compiler.
std::string AppLocalizations::authorize() const
{
    return resolveMessage(MessageKey::Authorize);
}

std::string AppLocalizations::authorized() const
{
    return resolveMessage(MessageKey::Authorized);
}

// auto is a C++ keyword and cannot name a method, hence the trailing underscore. The enumerator is
// Auto without one, because the capital letter already sets it apart from the keyword.
std::string AppLocalizations::auto_() const
{
    return resolveMessage(MessageKey::Auto);
}

std::string AppLocalizations::autoCheckUpdate() const
{
    return resolveMessage(MessageKey::AutoCheckUpdate);
}

std::string AppLocalizations::autoCloseConnections() const
{
    return resolveMessage(MessageKey::AutoCloseConnections);
}

std::string AppLocalizations::autoInclude() const
{
    return resolveMessage(MessageKey::AutoInclude);
}

std::string AppLocalizations::autoLaunch() const
{
    return resolveMessage(MessageKey::AutoLaunch);
}

std::string AppLocalizations::autoRun() const
{
    return resolveMessage(MessageKey::AutoRun);
}

std::string AppLocalizations::autoRunDesc() const
{
    return resolveMessage(MessageKey::AutoRunDesc);
}

std::string AppLocalizations::autoSetSystemDns() const
{
    return resolveMessage(MessageKey::AutoSetSystemDns);
}

std::string AppLocalizations::autoUpdate() const
{
    return resolveMessage(MessageKey::AutoUpdate);
}

// Takes no number: this is fixed text for the AutoUpdateInterval key, so the interval's value has
// to be shown by the caller beside it.
std::string AppLocalizations::autoUpdateInterval() const
{
    return resolveMessage(MessageKey::AutoUpdateInterval);
}

std::string AppLocalizations::back() const
{
    return resolveMessage(MessageKey::Back);
}

std::string AppLocalizations::backgroundBlur() const
{
    return resolveMessage(MessageKey::BackgroundBlur);
}

std::string AppLocalizations::backup() const
{
    return resolveMessage(MessageKey::Backup);
}

std::string AppLocalizations::backupAndRestore() const
{
    return resolveMessage(MessageKey::BackupAndRestore);
}

// Neither the backup's version nor the running one is passed in, so the message cannot quote them.
// Adding them would change the signature as well as the message.
std::string AppLocalizations::backupFromNewerVersion() const
{
    return resolveMessage(MessageKey::BackupFromNewerVersion);
}

std::string AppLocalizations::backupSuccess() const
{
    return resolveMessage(MessageKey::BackupSuccess);
}

std::string AppLocalizations::basicInfo() const
{
    return resolveMessage(MessageKey::BasicInfo);
}

std::string AppLocalizations::basicStrategy() const
{
    return resolveMessage(MessageKey::BasicStrategy);
}

std::string AppLocalizations::batchImport() const
{
    return resolveMessage(MessageKey::BatchImport);
}

// The line, link and URL input tips are three independent keys with the same signature. The caller
// chooses according to what its batch field accepts.
std::string AppLocalizations::batchLineInputTip() const
{
    return resolveMessage(MessageKey::BatchLineInputTip);
}

std::string AppLocalizations::batchLinkInputTip() const
{
    return resolveMessage(MessageKey::BatchLinkInputTip);
}

// Both counts are plain integers of the same type, so swapping them at the call site compiles. The
// order is items to add first, then items skipped.
std::string AppLocalizations::batchPreviewTip(std::int64_t toAdd, std::int64_t skipped) const
{
    // With toAdd = 12 and skipped = 3 the array is {"12", "3"}. Zero is not special: toAdd = 0
    // gives "0".
    const std::string arguments[] = {std::to_string(toAdd), std::to_string(skipped)};
    // No PluralCount is passed, so the resolver receives these two quantities purely as text.
    // Wording that depends on a number being one or many would need the form used by itemsCount.
    return resolveMessage(MessageKey::BatchPreviewTip, arguments);
}

std::string AppLocalizations::batchUrlInputTip() const
{
    return resolveMessage(MessageKey::BatchUrlInputTip);
}

std::string AppLocalizations::binaryData() const
{
    return resolveMessage(MessageKey::BinaryData);
}

// Inside the class this name hides functions called bind from outer scopes. A member that needs
// one of those has to qualify it.
std::string AppLocalizations::bind() const
{
    return resolveMessage(MessageKey::Bind);
}

std::string AppLocalizations::blacklistMode() const
{
    return resolveMessage(MessageKey::BlacklistMode);
}

std::string AppLocalizations::blockQuic() const
{
    return resolveMessage(MessageKey::BlockQuic);
}

std::string AppLocalizations::bodyRewrite() const
{
    return resolveMessage(MessageKey::BodyRewrite);
}

std::string AppLocalizations::brightness() const
{
    return resolveMessage(MessageKey::Brightness);
}

std::string AppLocalizations::bypassDomain() const
{
    return resolveMessage(MessageKey::BypassDomain);
}

std::string AppLocalizations::bypassDomainDesc() const
{
    return resolveMessage(MessageKey::BypassDomainDesc);
}

std::string AppLocalizations::bypassPrivateRoute() const
{
    return resolveMessage(MessageKey::BypassPrivateRoute);
}

std::string AppLocalizations::cache() const
{
    return resolveMessage(MessageKey::Cache);
}

std::string AppLocalizations::cacheAlgorithm() const
{
    return resolveMessage(MessageKey::CacheAlgorithm);
}

// Offers no room for a cause or a path; the text is the same whatever made the caller report the
// cache.
std::string AppLocalizations::cacheCorrupt() const
{
    return resolveMessage(MessageKey::CacheCorrupt);
}

std::string AppLocalizations::cacheMaxSize() const
{
    return resolveMessage(MessageKey::CacheMaxSize);
}

std::string AppLocalizations::cameraPermissionDesc() const
{
    return resolveMessage(MessageKey::CameraPermissionDesc);
}

// Required and description texts come from separate keys. A dialog that shows both must call
// cameraPermissionRequired and cameraPermissionDesc itself.
std::string AppLocalizations::cameraPermissionRequired() const
{
    return resolveMessage(MessageKey::CameraPermissionRequired);
}

std::string AppLocalizations::cameraUnavailable() const
{
    return resolveMessage(MessageKey::CameraUnavailable);
}

std::string AppLocalizations::cancel() const
{
    return resolveMessage(MessageKey::Cancel);
}

std::string AppLocalizations::cancelSelectAll() const
{
    return resolveMessage(MessageKey::CancelSelectAll);
}

std::string AppLocalizations::cannotSave() const
{
    return resolveMessage(MessageKey::CannotSave);
}

std::string AppLocalizations::certificate() const
{
    return resolveMessage(MessageKey::Certificate);
}

std::string AppLocalizations::changeProxyFailedTip() const
{
    return resolveMessage(MessageKey::ChangeProxyFailedTip);
}

// The changelog… accessors give one heading per kind of change. Nothing here maps a change type to
// its heading, so a further kind needs a new key, a new accessor and a branch in the caller.
std::string AppLocalizations::changelogBreaking() const
{
    return resolveMessage(MessageKey::ChangelogBreaking);
}

std::string AppLocalizations::changelogFeatures() const
{
    return resolveMessage(MessageKey::ChangelogFeatures);
}

std::string AppLocalizations::changelogFixes() const
{
    return resolveMessage(MessageKey::ChangelogFixes);
}

std::string AppLocalizations::changelogPerformance() const
{
    return resolveMessage(MessageKey::ChangelogPerformance);
}

std::string AppLocalizations::changelogReverts() const
{
    return resolveMessage(MessageKey::ChangelogReverts);
}

std::string AppLocalizations::checkCertificate() const
{
    return resolveMessage(MessageKey::CheckCertificate);
}

std::string AppLocalizations::checkCertificateDesc() const
{
    return resolveMessage(MessageKey::CheckCertificateDesc);
}

std::string AppLocalizations::checkUpdate() const
{
    return resolveMessage(MessageKey::CheckUpdate);
}

// Takes no error text, unlike clearDataFailed, so a caller holding a reason for the failed check
// has to show or log it by other means.
std::string AppLocalizations::checkUpdateError() const
{
    return resolveMessage(MessageKey::CheckUpdateError);
}

std::string AppLocalizations::cipher() const
{
    return resolveMessage(MessageKey::Cipher);
}

std::string AppLocalizations::clearData() const
{
    return resolveMessage(MessageKey::ClearData);
}

std::string AppLocalizations::clearDataAndExitTip() const
{
    return resolveMessage(MessageKey::ClearDataAndExitTip);
}

// The error parameter hides the error() accessor within this body, so the name below means the
// caller's text and not the translated word.
std::string AppLocalizations::clearDataFailed(std::string_view error) const
{
    // The error text is passed on as it came. If the caller's reason is in another language, the
    // finished message mixes that language with the localized wording around it.
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::ClearDataFailed, arguments);
}

std::string AppLocalizations::clearDnsCache() const
{
    return resolveMessage(MessageKey::ClearDnsCache);
}

// Unlike clearDataFailed there is no error parameter, so this message is the same for all causes
// of failure.
std::string AppLocalizations::clearDnsCacheFailed() const
{
    return resolveMessage(MessageKey::ClearDnsCacheFailed);
}

std::string AppLocalizations::clearSearch() const
{
    return resolveMessage(MessageKey::ClearSearch);
}

std::string AppLocalizations::clientFingerprint() const
{
    return resolveMessage(MessageKey::ClientFingerprint);
}

std::string AppLocalizations::clipboardExport() const
{
    return resolveMessage(MessageKey::ClipboardExport);
}

std::string AppLocalizations::clipboardImport() const
{
    return resolveMessage(MessageKey::ClipboardImport);
}

std::string AppLocalizations::clipboardNoPackageNames() const
{
    return resolveMessage(MessageKey::ClipboardNoPackageNames);
}

std::string AppLocalizations::clipboardWriteFailed() const
{
    return resolveMessage(MessageKey::ClipboardWriteFailed);
}

std::string AppLocalizations::close() const
{
    return resolveMessage(MessageKey::Close);
}

// closeConnection and closeConnections are separate keys and take no count. The caller chooses
// singular or plural by its own context, since no PluralCount is involved.
std::string AppLocalizations::closeConnection() const
{
    return resolveMessage(MessageKey::CloseConnection);
}

std::string AppLocalizations::closeConnections() const
{
    return resolveMessage(MessageKey::CloseConnections);
}

std::string AppLocalizations::color() const
{
    return resolveMessage(MessageKey::Color);
}

std::string AppLocalizations::colorStyle() const
{
    return resolveMessage(MessageKey::ColorStyle);
}

std::string AppLocalizations::columns() const
{
    return resolveMessage(MessageKey::Columns);
}

std::string AppLocalizations::compact() const
{
    return resolveMessage(MessageKey::Compact);
}

std::string AppLocalizations::compatible() const
{
    return resolveMessage(MessageKey::Compatible);
}

std::string AppLocalizations::confirm() const
{
    return resolveMessage(MessageKey::Confirm);
}

std::string AppLocalizations::confirmClearAllData() const
{
    return resolveMessage(MessageKey::ConfirmClearAllData);
}

// The question cannot name the group, because no argument is passed. Compare deleteTip, which
// takes the item's text.
std::string AppLocalizations::confirmDeleteProxyGroup() const
{
    return resolveMessage(MessageKey::ConfirmDeleteProxyGroup);
}

std::string AppLocalizations::confirmExitWindow() const
{
    return resolveMessage(MessageKey::ConfirmExitWindow);
}

std::string AppLocalizations::confirmForceCrashCore() const
{
    return resolveMessage(MessageKey::ConfirmForceCrashCore);
}

// congestionControl and congestionController resolve different keys. The description that follows
// belongs by name to the second of them.
std::string AppLocalizations::congestionControl() const
{
    return resolveMessage(MessageKey::CongestionControl);
}

std::string AppLocalizations::congestionController() const
{
    return resolveMessage(MessageKey::CongestionController);
}

std::string AppLocalizations::congestionControllerDesc() const
{
    return resolveMessage(MessageKey::CongestionControllerDesc);
}

// connected, connecting and disconnected are independent texts. The connection state is not read
// here, so a caller must fetch the text again after the state changes.
std::string AppLocalizations::connected() const
{
    return resolveMessage(MessageKey::Connected);
}

std::string AppLocalizations::connecting() const
{
    return resolveMessage(MessageKey::Connecting);
}

std::string AppLocalizations::connection() const
{
    return resolveMessage(MessageKey::Connection);
}

std::string AppLocalizations::connectionStats() const
{
    return resolveMessage(MessageKey::ConnectionStats);
}

std::string AppLocalizations::connectionStatsDesc() const
{
    return resolveMessage(MessageKey::ConnectionStatsDesc);
}

std::string AppLocalizations::connections() const
{
    return resolveMessage(MessageKey::Connections);
}

std::string AppLocalizations::connectivity() const
{
    return resolveMessage(MessageKey::Connectivity);
}

std::string AppLocalizations::content() const
{
    return resolveMessage(MessageKey::Content);
}

// Fixed text for content in general. For a message that names the field concerned, emptyTip takes
// a label.
std::string AppLocalizations::contentNotEmpty() const
{
    return resolveMessage(MessageKey::ContentNotEmpty);
}

std::string AppLocalizations::controlGlobalAddedRules() const
{
    return resolveMessage(MessageKey::ControlGlobalAddedRules);
}

std::string AppLocalizations::copy() const
{
    return resolveMessage(MessageKey::Copy);
}

// Returns wording only; the copying and encoding take place elsewhere. The same holds for the
// other copy… accessors, which have no effect on the clipboard.
std::string AppLocalizations::copyAsBase64() const
{
    return resolveMessage(MessageKey::CopyAsBase64);
}

std::string AppLocalizations::copyAsCurl() const
{
    return resolveMessage(MessageKey::CopyAsCurl);
}

std::string AppLocalizations::copyDestination() const
{
    return resolveMessage(MessageKey::CopyDestination);
}

std::string AppLocalizations::copyEnvVar() const
{
    return resolveMessage(MessageKey::CopyEnvVar);
}

std::string AppLocalizations::copyHost() const
{
    return resolveMessage(MessageKey::CopyHost);
}

std::string AppLocalizations::copyLink() const
{
    return resolveMessage(MessageKey::CopyLink);
}

std::string AppLocalizations::copyRequest() const
{
    return resolveMessage(MessageKey::CopyRequest);
}

std::string AppLocalizations::copyResponse() const
{
    return resolveMessage(MessageKey::CopyResponse);
}

std::string AppLocalizations::copyResponseBody() const
{
    return resolveMessage(MessageKey::CopyResponseBody);
}

std::string AppLocalizations::copySuccess() const
{
    return resolveMessage(MessageKey::CopySuccess);
}

std::string AppLocalizations::core() const
{
    return resolveMessage(MessageKey::Core);
}

// The code is inserted as a plain number. It is not looked up, so a readable cause has to come
// from the message's own wording.
std::string AppLocalizations::coreBlockedByPolicyTip(std::int64_t errorCode) const
{
    // std::to_string writes signed decimal: 5 becomes "5" and -1 becomes "-1". A code that users
    // know in hexadecimal will therefore appear in a different notation.
    const std::string arguments[] = {std::to_string(errorCode)};
    return resolveMessage(MessageKey::CoreBlockedByPolicyTip, arguments);
}

// Has no error code, in contrast to coreBlockedByPolicyTip. The caller must already have told the
// two causes apart before choosing one.
std::string AppLocalizations::coreBlockedBySmartAppControlTip() const
{
    return resolveMessage(MessageKey::CoreBlockedBySmartAppControlTip);
}

std::string AppLocalizations::coreStatus() const
{
    return resolveMessage(MessageKey::CoreStatus);
}

std::string AppLocalizations::country() const
{
    return resolveMessage(MessageKey::Country);
}

std::string AppLocalizations::crashDetected() const
{
    return resolveMessage(MessageKey::CrashDetected);
}

// The profile parameter hides the profile() accessor in this body. crashDetected is a separate key
// without an argument, so a caller that wants both texts makes two calls.
std::string AppLocalizations::crashDetectedTip(std::string_view profile) const
{
    const std::string arguments[] = {std::string(profile)};
    return resolveMessage(MessageKey::CrashDetectedTip, arguments);
}

std::string AppLocalizations::crashTest() const
{
    return resolveMessage(MessageKey::CrashTest);
}

std::string AppLocalizations::create() const
{
    return resolveMessage(MessageKey::Create);
}

// The address is copied in full, with no shortening, so a very long one makes an equally long
// message and the caller must leave room for it or cut it beforehand.
std::string AppLocalizations::createProfileFromUrlTip(std::string_view url) const
{
    // url here is the parameter, which hides the url() accessor. Were the parameter renamed
    // without this line, the name would denote the method and the cast would fail to compile.
    const std::string arguments[] = {std::string(url)};
    return resolveMessage(MessageKey::CreateProfileFromUrlTip, arguments);
}

std::string AppLocalizations::creationTime() const
{
    return resolveMessage(MessageKey::CreationTime);
}

std::string AppLocalizations::currentOutboundDesc() const
{
    return resolveMessage(MessageKey::CurrentOutboundDesc);
}

std::string AppLocalizations::custom() const
{
    return resolveMessage(MessageKey::Custom);
}

std::string AppLocalizations::customColor() const
{
    return resolveMessage(MessageKey::CustomColor);
}

// Two forms of one quantity are taken: count, which provides a text and the PluralCount, and
// countText, which is the caller's own rendering. They are not compared, so the caller must derive
// both from the same number.
std::string AppLocalizations::customImportDroppedSubRules(PluralCount count,
                                                          std::string_view countText) const
{
    // For a count of 1200 whose text() is "1200" and a countText of "1.2K", the array is {"1200",
    // "1.2K"}. The order is fixed by position, so exchanging the elements would put each text
    // where the other belongs.
    const std::string arguments[] = {count.text(), std::string(countText)};
    // The pointer refers to count and not to countText, so the caller's rendering plays no part in
    // the PluralCount that the resolver gets.
    return resolveMessage(MessageKey::CustomImportDroppedSubRules, arguments, &count);
}

// The rejection text is used verbatim as the single argument. In the customIssue… family the
// parameters carry the details, and the method name carries the kind of issue.
std::string AppLocalizations::customIssueCoreRejected(std::string_view error) const
{
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::CustomIssueCoreRejected, arguments);
}

// Both parameters are string views, so reversed arguments compile. The proxy comes first and its
// dialer second.
std::string AppLocalizations::customIssueDialerLoop(std::string_view proxy,
                                                    std::string_view dialer) const
{
    // A proxy "A" with the dialer "B" gives {"A", "B"}. Just these two names are passed, so a
    // longer loop is not spelt out by this message.
    const std::string arguments[] = {std::string(proxy), std::string(dialer)};
    return resolveMessage(MessageKey::CustomIssueDialerLoop, arguments);
}

// One name is reported per call. Several duplicates need several calls, or a list that the caller
// has joined into one string.
std::string AppLocalizations::customIssueDuplicateName(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueDuplicateName, arguments);
}

// An empty name leaves nothing to quote, which is consistent with this accessor having no
// parameter, unlike customIssueDuplicateName and customIssueReservedName.
std::string AppLocalizations::customIssueEmptyName() const
{
    return resolveMessage(MessageKey::CustomIssueEmptyName);
}

// The loop arrives as a single ready-made string. Joining the group names and choosing the
// separator is up to the caller, since no list is accepted here.
std::string AppLocalizations::customIssueGroupLoop(std::string_view loop) const
{
    const std::string arguments[] = {std::string(loop)};
    return resolveMessage(MessageKey::CustomIssueGroupLoop, arguments);
}

// The argument is called name, and nothing in this body shows whose name it is. Check the message
// wording before passing the group's or the fallback's.
std::string AppLocalizations::customIssueInvalidEmptyFallback(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueInvalidEmptyFallback, arguments);
}

// label comes first and error second. Both are string views, so the compiler does not notice if
// they are exchanged.
std::string AppLocalizations::customIssueInvalidFilter(std::string_view label,
                                                       std::string_view error) const
{
    // Both names also belong to accessors of this class; the parameters hide label() and error(),
    // so the caller's values are used.
    const std::string arguments[] = {std::string(label), std::string(error)};
    return resolveMessage(MessageKey::CustomIssueInvalidFilter, arguments);
}

// The one argument is the dialer that was not found. The proxy that refers to it is not passed, in
// contrast to customIssueDialerLoop, which takes both.
std::string AppLocalizations::customIssueMissingDialer(std::string_view dialer) const
{
    const std::string arguments[] = {std::string(dialer)};
    return resolveMessage(MessageKey::CustomIssueMissingDialer, arguments);
}

// The plural parameter is still one string. Several provider names must be joined before the call,
// and the joined text goes through unchanged.
std::string AppLocalizations::customIssueMissingProviders(std::string_view providers) const
{
    const std::string arguments[] = {std::string(providers)};
    return resolveMessage(MessageKey::CustomIssueMissingProviders, arguments);
}

// As with the missing providers, the list is joined by the caller. An empty list would still
// produce a message, with an empty string as its argument.
std::string AppLocalizations::customIssueMissingProxies(std::string_view names) const
{
    const std::string arguments[] = {std::string(names)};
    return resolveMessage(MessageKey::CustomIssueMissingProxies, arguments);
}

std::string AppLocalizations::customIssueNoProxySource() const
{
    return resolveMessage(MessageKey::CustomIssueNoProxySource);
}

// Reports a name as reserved but does not test for it. The list of reserved names is not consulted
// here.
std::string AppLocalizations::customIssueReservedName(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::CustomIssueReservedName, arguments);
}

// Takes an integer and not a PluralCount, so this summary has the number as its only input, with
// no separate plural information.
std::string AppLocalizations::customIssuesSummary(std::int64_t count) const
{
    // A count of 4 gives {"4"}. Digits are not grouped: 12345 becomes "12345", whichever language
    // is in use.
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::CustomIssuesSummary, arguments);
}

std::string AppLocalizations::customProfile() const
{
    return resolveMessage(MessageKey::CustomProfile);
}

std::string AppLocalizations::customResources() const
{
    return resolveMessage(MessageKey::CustomResources);
}

std::string AppLocalizations::cut() const
{
    return resolveMessage(MessageKey::Cut);
}

std::string AppLocalizations::dark() const
{
    return resolveMessage(MessageKey::Dark);
}

std::string AppLocalizations::dashboard() const
{
    return resolveMessage(MessageKey::Dashboard);
}

std::string AppLocalizations::dashboardAddableSection() const
{
    return resolveMessage(MessageKey::DashboardAddableSection);
}

std::string AppLocalizations::databaseWriteFailedTip() const
{
    return resolveMessage(MessageKey::DatabaseWriteFailedTip);
}

// The caller works out how many days have passed; no clock is read and no rounding is done here.
// The number is used as given.
std::string AppLocalizations::daysAgo(PluralCount days) const
{
    const std::string arguments[] = {days.text()};
    // The parameter's name differs between the counted accessors, here days, but its role is the
    // same: the address of the local PluralCount goes in third place.
    return resolveMessage(MessageKey::DaysAgo, arguments, &days);
}

// Same input as daysAgo under a different key. The short form has a message of its own and is not
// made by cutting the long one.
std::string AppLocalizations::daysAgoShort(PluralCount days) const
{
    const std::string arguments[] = {days.text()};
    return resolveMessage(MessageKey::DaysAgoShort, arguments, &days);
}

std::string AppLocalizations::decryptUntrusted() const
{
    return resolveMessage(MessageKey::DecryptUntrusted);
}

std::string AppLocalizations::defaultNameserverDesc() const
{
    return resolveMessage(MessageKey::DefaultNameserverDesc);
}

std::string AppLocalizations::defaultSelected() const
{
    return resolveMessage(MessageKey::DefaultSelected);
}

// default is a C++ keyword, so a method could not be called that. Here the suffix Text is part of
// the enumerator as well, unlike the underscore in auto_ and delete_.
std::string AppLocalizations::defaultText() const
{
    return resolveMessage(MessageKey::DefaultText);
}

std::string AppLocalizations::definitionNotMap() const
{
    return resolveMessage(MessageKey::DefinitionNotMap);
}

std::string AppLocalizations::delay() const
{
    return resolveMessage(MessageKey::Delay);
}

// delayFailed and delayTestTimeout are distinct texts, and the choice between a failure and a
// timeout is made by the caller.
std::string AppLocalizations::delayFailed() const
{
    return resolveMessage(MessageKey::DelayFailed);
}

std::string AppLocalizations::delayTest() const
{
    return resolveMessage(MessageKey::DelayTest);
}

std::string AppLocalizations::delayTestTimeout() const
{
    return resolveMessage(MessageKey::DelayTestTimeout);
}

// The underscore is needed because delete is a C++ keyword. The key is plain Delete, so anyone
// matching method names to keys must drop the underscore.
std::string AppLocalizations::delete_() const
{
    return resolveMessage(MessageKey::Delete);
}

// kind is what is being deleted, given as text. No number is taken, so the message cannot say how
// many items are affected.
std::string AppLocalizations::deleteMultipTip(std::string_view kind) const
{
    // The text is placed as it is, without changing case or number. The caller has to supply the
    // word in the form and language that the message expects.
    const std::string arguments[] = {std::string(kind)};
    return resolveMessage(MessageKey::DeleteMultipTip, arguments);
}

// Takes the single item's text, whereas deleteMultipTip takes a kind. Both have the same
// signature, so passing one where the other is meant goes unnoticed by the compiler.
std::string AppLocalizations::deleteTip(std::string_view item) const
{
    const std::string arguments[] = {std::string(item)};
    return resolveMessage(MessageKey::DeleteTip, arguments);
}

std::string AppLocalizations::desc() const
{
    return resolveMessage(MessageKey::Desc);
}

std::string AppLocalizations::destination() const
{
    return resolveMessage(MessageKey::Destination);
}

std::string AppLocalizations::destinationGeoIP() const
{
    return resolveMessage(MessageKey::DestinationGeoIP);
}

std::string AppLocalizations::destinationIPASN() const
{
    return resolveMessage(MessageKey::DestinationIPASN);
}

// The subject is an argument of the message and not a prefix added in code, so each language can
// place it where its word order needs it.
std::string AppLocalizations::details(std::string_view subject) const
{
    const std::string arguments[] = {std::string(subject)};
    return resolveMessage(MessageKey::Details, arguments);
}

std::string AppLocalizations::detectionTip() const
{
    return resolveMessage(MessageKey::DetectionTip);
}

std::string AppLocalizations::developerMode() const
{
    return resolveMessage(MessageKey::DeveloperMode);
}

std::string AppLocalizations::developerModeEnableTip() const
{
    return resolveMessage(MessageKey::DeveloperModeEnableTip);
}

std::string AppLocalizations::dialerProxy() const
{
    return resolveMessage(MessageKey::DialerProxy);
}

// Reports that following the chain stopped at this dialer. Detection of the loop happens before
// the call, and the dialer's name is the only detail passed.
std::string AppLocalizations::dialerProxyLoopStopped(std::string_view dialer) const
{
    const std::string arguments[] = {std::string(dialer)};
    return resolveMessage(MessageKey::DialerProxyLoopStopped, arguments);
}

std::string AppLocalizations::dialog() const
{
    return resolveMessage(MessageKey::Dialog);
}

std::string AppLocalizations::direct() const
{
    return resolveMessage(MessageKey::Direct);
}

std::string AppLocalizations::directNameserverDesc() const
{
    return resolveMessage(MessageKey::DirectNameserverDesc);
}

std::string AppLocalizations::disableIcmpForwarding() const
{
    return resolveMessage(MessageKey::DisableIcmpForwarding);
}

std::string AppLocalizations::disableIcmpForwardingDesc() const
{
    return resolveMessage(MessageKey::DisableIcmpForwardingDesc);
}

std::string AppLocalizations::disableKeepAlive() const
{
    return resolveMessage(MessageKey::DisableKeepAlive);
}

std::string AppLocalizations::disableUDP() const
{
    return resolveMessage(MessageKey::DisableUDP);
}

std::string AppLocalizations::disabled() const
{
    return resolveMessage(MessageKey::Disabled);
}

std::string AppLocalizations::discardChanges() const
{
    return resolveMessage(MessageKey::DiscardChanges);
}

// The disclaimer accessors return the text piece by piece. No method assembles the whole document,
// so the caller decides the order and has to include the sections itself.
std::string AppLocalizations::disclaimer() const
{
    return resolveMessage(MessageKey::Disclaimer);
}

// Content and title are separate keys that nothing ties together. A caller that pairs this content
// with another section's title still compiles.
std::string AppLocalizations::disclaimerAcceptContent() const
{
    return resolveMessage(MessageKey::DisclaimerAcceptContent);
}

std::string AppLocalizations::disclaimerAcceptTitle() const
{
    return resolveMessage(MessageKey::DisclaimerAcceptTitle);
}

// Label, tip and title of the acknowledgement are three keys. Their similar names and equal
// signatures make them easy to mix up at a call site.
std::string AppLocalizations::disclaimerAcknowledgeLabel() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeLabel);
}

std::string AppLocalizations::disclaimerAcknowledgeTip() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeTip);
}

std::string AppLocalizations::disclaimerAcknowledgeTitle() const
{
    return resolveMessage(MessageKey::DisclaimerAcknowledgeTitle);
}

std::string AppLocalizations::disclaimerChangesContent() const
{
    return resolveMessage(MessageKey::DisclaimerChangesContent);
}

std::string AppLocalizations::disclaimerChangesTitle() const
{
    return resolveMessage(MessageKey::DisclaimerChangesTitle);
}

std::string AppLocalizations::disclaimerDesc() const
{
    return resolveMessage(MessageKey::DisclaimerDesc);
}

std::string AppLocalizations::disclaimerLiabilityContent() const
{
    return resolveMessage(MessageKey::DisclaimerLiabilityContent);
}

std::string AppLocalizations::disclaimerLiabilityTitle() const
{
    return resolveMessage(MessageKey::DisclaimerLiabilityTitle);
}

std::string AppLocalizations::disclaimerLicenseContent() const
{
    return resolveMessage(MessageKey::DisclaimerLicenseContent);
}

std::string AppLocalizations::disclaimerLicenseTitle() const
{
    return resolveMessage(MessageKey::DisclaimerLicenseTitle);
}

std::string AppLocalizations::disclaimerNoServiceStatement() const
{
    return resolveMessage(MessageKey::DisclaimerNoServiceStatement);
}

std::string AppLocalizations::disclaimerPrivacyContent() const
{
    return resolveMessage(MessageKey::DisclaimerPrivacyContent);
}

std::string AppLocalizations::disclaimerPrivacyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerPrivacyTitle);
}

std::string AppLocalizations::disclaimerResponsibilityContent() const
{
    return resolveMessage(MessageKey::DisclaimerResponsibilityContent);
}

std::string AppLocalizations::disclaimerResponsibilityTitle() const
{
    return resolveMessage(MessageKey::DisclaimerResponsibilityTitle);
}

// The hint, mismatch, tip and title for restating are fixed texts. Comparing what the user typed
// with the expected statement is not done here.
std::string AppLocalizations::disclaimerRestateHint() const
{
    return resolveMessage(MessageKey::DisclaimerRestateHint);
}

std::string AppLocalizations::disclaimerRestateMismatch() const
{
    return resolveMessage(MessageKey::DisclaimerRestateMismatch);
}

std::string AppLocalizations::disclaimerRestateTip() const
{
    return resolveMessage(MessageKey::DisclaimerRestateTip);
}

std::string AppLocalizations::disclaimerRestateTitle() const
{
    return resolveMessage(MessageKey::DisclaimerRestateTitle);
}

std::string AppLocalizations::disclaimerSoftwareContent() const
{
    return resolveMessage(MessageKey::DisclaimerSoftwareContent);
}

std::string AppLocalizations::disclaimerSoftwareTitle() const
{
    return resolveMessage(MessageKey::DisclaimerSoftwareTitle);
}

std::string AppLocalizations::disclaimerThirdPartyContent() const
{
    return resolveMessage(MessageKey::DisclaimerThirdPartyContent);
}

std::string AppLocalizations::disclaimerThirdPartyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerThirdPartyTitle);
}

std::string AppLocalizations::disclaimerUsageContent() const
{
    return resolveMessage(MessageKey::DisclaimerUsageContent);
}

std::string AppLocalizations::disclaimerUsageTitle() const
{
    return resolveMessage(MessageKey::DisclaimerUsageTitle);
}

std::string AppLocalizations::disclaimerWarrantyContent() const
{
    return resolveMessage(MessageKey::DisclaimerWarrantyContent);
}

std::string AppLocalizations::disclaimerWarrantyTitle() const
{
    return resolveMessage(MessageKey::DisclaimerWarrantyTitle);
}

std::string AppLocalizations::disconnected() const
{
    return resolveMessage(MessageKey::Disconnected);
}

// Does not take the version that was found, so a caller has to show the number next to this text.
std::string AppLocalizations::discoverNewVersion() const
{
    return resolveMessage(MessageKey::DiscoverNewVersion);
}

std::string AppLocalizations::dnsCacheCleared() const
{
    return resolveMessage(MessageKey::DnsCacheCleared);
}

std::string AppLocalizations::dnsHijackDesc() const
{
    return resolveMessage(MessageKey::DnsHijackDesc);
}

std::string AppLocalizations::dnsHijacking() const
{
    return resolveMessage(MessageKey::DnsHijacking);
}

std::string AppLocalizations::dnsMode() const
{
    return resolveMessage(MessageKey::DnsMode);
}

std::string AppLocalizations::dnsOverrideDesc() const
{
    return resolveMessage(MessageKey::DnsOverrideDesc);
}

std::string AppLocalizations::dnsQueries() const
{
    return resolveMessage(MessageKey::DnsQueries);
}

std::string AppLocalizations::docked() const
{
    return resolveMessage(MessageKey::Docked);
}

std::string AppLocalizations::domain() const
{
    return resolveMessage(MessageKey::Domain);
}

std::string AppLocalizations::done() const
{
    return resolveMessage(MessageKey::Done);
}

std::string AppLocalizations::download() const
{
    return resolveMessage(MessageKey::Download);
}

std::string AppLocalizations::downloadBandwidth() const
{
    return resolveMessage(MessageKey::DownloadBandwidth);
}

// No progress value is accepted. The text stays the same during the download, and a percentage has
// to be displayed separately.
std::string AppLocalizations::downloadingUpdate() const
{
    return resolveMessage(MessageKey::DownloadingUpdate);
}

std::string AppLocalizations::duration() const
{
    return resolveMessage(MessageKey::Duration);
}

std::string AppLocalizations::edit() const
{
    return resolveMessage(MessageKey::Edit);
}

std::string AppLocalizations::editDashboard() const
{
    return resolveMessage(MessageKey::EditDashboard);
}

std::string AppLocalizations::editGlobalRules() const
{
    return resolveMessage(MessageKey::EditGlobalRules);
}

std::string AppLocalizations::editProxy() const
{
    return resolveMessage(MessageKey::EditProxy);
}

std::string AppLocalizations::editProxyGroup() const
{
    return resolveMessage(MessageKey::EditProxyGroup);
}

std::string AppLocalizations::editRule() const
{
    return resolveMessage(MessageKey::EditRule);
}

std::string AppLocalizations::editSsid() const
{
    return resolveMessage(MessageKey::EditSsid);
}

std::string AppLocalizations::editorUnavailable() const
{
    return resolveMessage(MessageKey::EditorUnavailable);
}

std::string AppLocalizations::elapsed() const
{
    return resolveMessage(MessageKey::Elapsed);
}

std::string AppLocalizations::emptyFallback() const
{
    return resolveMessage(MessageKey::EmptyFallback);
}

// The label names the field that is empty. It is an already localized text, normally obtained from
// another accessor, and it hides label() within this body.
std::string AppLocalizations::emptyTip(std::string_view label) const
{
    // For a field labelled "Port" the array is {"Port"}. An empty label is accepted too and leaves
    // the message with an empty string in that position.
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::EmptyTip, arguments);
}

std::string AppLocalizations::en() const
{
    return resolveMessage(MessageKey::En);
}

std::string AppLocalizations::enabled() const
{
    return resolveMessage(MessageKey::Enabled);
}

std::string AppLocalizations::entries() const
{
    return resolveMessage(MessageKey::Entries);
}

std::string AppLocalizations::error() const
{
    return resolveMessage(MessageKey::Error);
}

std::string AppLocalizations::errorDetails() const
{
    return resolveMessage(MessageKey::ErrorDetails);
}

std::string AppLocalizations::es() const
{
    return resolveMessage(MessageKey::Es);
}

std::string AppLocalizations::exclude() const
{
    return resolveMessage(MessageKey::Exclude);
}

// Destination port, source port, interface and uid each have an exclusion label of their own. They
// share one signature, so a wrong pairing in a settings form does not fail to compile.
std::string AppLocalizations::excludeDstPort() const
{
    return resolveMessage(MessageKey::ExcludeDstPort);
}

std::string AppLocalizations::excludeFilter() const
{
    return resolveMessage(MessageKey::ExcludeFilter);
}

std::string AppLocalizations::excludeInterface() const
{
    return resolveMessage(MessageKey::ExcludeInterface);
}

std::string AppLocalizations::excludeSrcPort() const
{
    return resolveMessage(MessageKey::ExcludeSrcPort);
}

std::string AppLocalizations::excludeSsids() const
{
    return resolveMessage(MessageKey::ExcludeSsids);
}

std::string AppLocalizations::excludeSsidsDesc() const
{
    return resolveMessage(MessageKey::ExcludeSsidsDesc);
}

std::string AppLocalizations::excludeUid() const
{
    return resolveMessage(MessageKey::ExcludeUid);
}

// Has the same shape as emptyTip but another key. Whether the value exists is established by the
// caller before this is called.
std::string AppLocalizations::existsTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::ExistsTip, arguments);
}

// Returns a label and ends nothing. Within the class the name hides the C library's exit, so a
// member that wanted to end the process would have to write std::exit.
std::string AppLocalizations::exit() const
{
    return resolveMessage(MessageKey::Exit);
}

std::string AppLocalizations::exitFullScreen() const
{
    return resolveMessage(MessageKey::ExitFullScreen);
}

std::string AppLocalizations::exitNodes() const
{
    return resolveMessage(MessageKey::ExitNodes);
}

std::string AppLocalizations::expectedStatus() const
{
    return resolveMessage(MessageKey::ExpectedStatus);
}

std::string AppLocalizations::expireTime() const
{
    return resolveMessage(MessageKey::ExpireTime);
}

std::string AppLocalizations::exportCertificate() const
{
    return resolveMessage(MessageKey::ExportCertificate);
}

std::string AppLocalizations::exportFile() const
{
    return resolveMessage(MessageKey::ExportFile);
}

std::string AppLocalizations::exportHar() const
{
    return resolveMessage(MessageKey::ExportHar);
}

std::string AppLocalizations::exportLogs() const
{
    return resolveMessage(MessageKey::ExportLogs);
}

// Fixed text without the target path. A caller that wants to tell the user where the export went
// has to add that itself.
std::string AppLocalizations::exportSuccess() const
{
    return resolveMessage(MessageKey::ExportSuccess);
}

std::string AppLocalizations::extend() const
{
    return resolveMessage(MessageKey::Extend);
}

std::string AppLocalizations::extendMode() const
{
    return resolveMessage(MessageKey::ExtendMode);
}

std::string AppLocalizations::extendScript() const
{
    return resolveMessage(MessageKey::ExtendScript);
}

std::string AppLocalizations::externalController() const
{
    return resolveMessage(MessageKey::ExternalController);
}

std::string AppLocalizations::externalControllerDesc() const
{
    return resolveMessage(MessageKey::ExternalControllerDesc);
}

std::string AppLocalizations::externalControllerSecret() const
{
    return resolveMessage(MessageKey::ExternalControllerSecret);
}

std::string AppLocalizations::externalLink() const
{
    return resolveMessage(MessageKey::ExternalLink);
}

std::string AppLocalizations::extraLarge() const
{
    return resolveMessage(MessageKey::ExtraLarge);
}

std::string AppLocalizations::fade() const
{
    return resolveMessage(MessageKey::Fade);
}

// The count goes in as plain text with no PluralCount, unlike serviceAbnormalCount, so the
// resolver gets no plural information for it.
std::string AppLocalizations::failedCount(std::int64_t count) const
{
    // A count of 0 yields {"0"} and still gives a message. Hiding the text when nothing failed is
    // the caller's decision.
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::FailedCount, arguments);
}

// Describes one failed item. It complements failedCount, which reports a number without names.
std::string AppLocalizations::failedItem(std::string_view item, std::string_view error) const
{
    // The item comes first and the reason second. Both are string views, so reversed arguments
    // compile and give a message with the two exchanged.
    const std::string arguments[] = {std::string(item), std::string(error)};
    return resolveMessage(MessageKey::FailedItem, arguments);
}

std::string AppLocalizations::fakeipFilter() const
{
    return resolveMessage(MessageKey::FakeipFilter);
}

std::string AppLocalizations::fakeipFilterDesc() const
{
    return resolveMessage(MessageKey::FakeipFilterDesc);
}

std::string AppLocalizations::fakeipFilterMode() const
{
    return resolveMessage(MessageKey::FakeipFilterMode);
}

// The ranges for the two address families have separate keys. fakeipRange6 differs by one final
// character, so take care when copying a line from one to the other.
std::string AppLocalizations::fakeipRange() const
{
    return resolveMessage(MessageKey::FakeipRange);
}

std::string AppLocalizations::fakeipRange6() const
{
    return resolveMessage(MessageKey::FakeipRange6);
}

std::string AppLocalizations::fakeipTtl() const
{
    return resolveMessage(MessageKey::FakeipTtl);
}

std::string AppLocalizations::fallbackDesc() const
{
    return resolveMessage(MessageKey::FallbackDesc);
}

std::string AppLocalizations::fallbackFilter() const
{
    return resolveMessage(MessageKey::FallbackFilter);
}

// The domain, geosite and ipcidr descriptions belong to separate parts of the fallback filter,
// each with its own key.
std::string AppLocalizations::fallbackFilterDomainDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterDomainDesc);
}

std::string AppLocalizations::fallbackFilterGeositeDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterGeositeDesc);
}

std::string AppLocalizations::fallbackFilterIpcidrDesc() const
{
    return resolveMessage(MessageKey::FallbackFilterIpcidrDesc);
}

std::string AppLocalizations::file() const
{
    return resolveMessage(MessageKey::File);
}

std::string AppLocalizations::fileIsUpdate() const
{
    return resolveMessage(MessageKey::FileIsUpdate);
}

std::string AppLocalizations::filter() const
{
    return resolveMessage(MessageKey::Filter);
}

std::string AppLocalizations::filters() const
{
    return resolveMessage(MessageKey::Filters);
}

std::string AppLocalizations::findProcessMode() const
{
    return resolveMessage(MessageKey::FindProcessMode);
}

std::string AppLocalizations::floating() const
{
    return resolveMessage(MessageKey::Floating);
}

std::string AppLocalizations::followProfile() const
{
    return resolveMessage(MessageKey::FollowProfile);
}

std::string AppLocalizations::followSystem() const
{
    return resolveMessage(MessageKey::FollowSystem);
}

std::string AppLocalizations::fontFamily() const
{
    return resolveMessage(MessageKey::FontFamily);
}

std::string AppLocalizations::fontSize() const
{
    return resolveMessage(MessageKey::FontSize);
}

std::string AppLocalizations::forceDnsMapping() const
{
    return resolveMessage(MessageKey::ForceDnsMapping);
}

std::string AppLocalizations::forceDnsMappingDesc() const
{
    return resolveMessage(MessageKey::ForceDnsMappingDesc);
}

std::string AppLocalizations::forceDomain() const
{
    return resolveMessage(MessageKey::ForceDomain);
}

std::string AppLocalizations::forceDomainDesc() const
{
    return resolveMessage(MessageKey::ForceDomainDesc);
}

std::string AppLocalizations::forceRestartCoreTip() const
{
    return resolveMessage(MessageKey::ForceRestartCoreTip);
}

std::string AppLocalizations::fr() const
{
    return resolveMessage(MessageKey::Fr);
}

std::string AppLocalizations::general() const
{
    return resolveMessage(MessageKey::General);
}

std::string AppLocalizations::generalOverrideDesc() const
{
    return resolveMessage(MessageKey::GeneralOverrideDesc);
}

std::string AppLocalizations::generateCertificate() const
{
    return resolveMessage(MessageKey::GenerateCertificate);
}

std::string AppLocalizations::geoResources() const
{
    return resolveMessage(MessageKey::GeoResources);
}

// The resource's name is passed as text. geoSkipped and geoUpdated have the same signature and
// report opposite outcomes, so the caller must choose according to the update's result.
std::string AppLocalizations::geoSkipped(std::string_view resource) const
{
    const std::string arguments[] = {std::string(resource)};
    return resolveMessage(MessageKey::GeoSkipped, arguments);
}

std::string AppLocalizations::geoUpdated(std::string_view resource) const
{
    // The name is copied before the lookup, so the caller's view needs to stay valid only for the
    // duration of this call.
    const std::string arguments[] = {std::string(resource)};
    return resolveMessage(MessageKey::GeoUpdated, arguments);
}

std::string AppLocalizations::geodataLoader() const
{
    return resolveMessage(MessageKey::GeodataLoader);
}

std::string AppLocalizations::global() const
{
    return resolveMessage(MessageKey::Global);
}

std::string AppLocalizations::go() const
{
    return resolveMessage(MessageKey::Go);
}

std::string AppLocalizations::goDownload() const
{
    return resolveMessage(MessageKey::GoDownload);
}

std::string AppLocalizations::goToConfigureAddedRules() const
{
    return resolveMessage(MessageKey::GoToConfigureAddedRules);
}

std::string AppLocalizations::goToConfigureScript() const
{
    return resolveMessage(MessageKey::GoToConfigureScript);
}

std::string AppLocalizations::grid() const
{
    return resolveMessage(MessageKey::Grid);
}

std::string AppLocalizations::groupBy() const
{
    return resolveMessage(MessageKey::GroupBy);
}

// Passes the PluralCount as well as its text, unlike groupTimeoutCount, which takes a bare
// integer.
std::string AppLocalizations::groupCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::GroupCount, arguments, &count);
}

// Without an argument, unlike groupCount. It suits a layout that draws the number itself, but a
// caller using it gets one fixed wording for all counts.
std::string AppLocalizations::groupCountUnit() const
{
    return resolveMessage(MessageKey::GroupCountUnit);
}

// Because the parameter is std::int64_t, the array needs std::to_string and no plural pointer is
// available to pass on. Switching to plural forms would mean changing the parameter's type too.
std::string AppLocalizations::groupTimeoutCount(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::GroupTimeoutCount, arguments);
}

std::string AppLocalizations::hasCacheChange() const
{
    return resolveMessage(MessageKey::HasCacheChange);
}

std::string AppLocalizations::hashByInUser() const
{
    return resolveMessage(MessageKey::HashByInUser);
}

std::string AppLocalizations::headerRewrite() const
{
    return resolveMessage(MessageKey::HeaderRewrite);
}

std::string AppLocalizations::healthCheck() const
{
    return resolveMessage(MessageKey::HealthCheck);
}

std::string AppLocalizations::helperCorruptTip() const
{
    return resolveMessage(MessageKey::HelperCorruptTip);
}

std::string AppLocalizations::hex() const
{
    return resolveMessage(MessageKey::Hex);
}

std::string AppLocalizations::hideFromList() const
{
    return resolveMessage(MessageKey::HideFromList);
}

std::string AppLocalizations::hideIp() const
{
    return resolveMessage(MessageKey::HideIp);
}

std::string AppLocalizations::hidePassword() const
{
    return resolveMessage(MessageKey::HidePassword);
}

std::string AppLocalizations::hideTimeoutProxies() const
{
    return resolveMessage(MessageKey::HideTimeoutProxies);
}

std::string AppLocalizations::hopInterval() const
{
    return resolveMessage(MessageKey::HopInterval);
}

std::string AppLocalizations::host() const
{
    return resolveMessage(MessageKey::Host);
}

std::string AppLocalizations::hostname() const
{
    return resolveMessage(MessageKey::Hostname);
}

// The parameter is the text of the action that already uses the hotkey, and it hides the action()
// accessor in this body. Passing an internal identifier would show it to the user unchanged.
std::string AppLocalizations::hotkeyConflictWith(std::string_view action) const
{
    const std::string arguments[] = {std::string(action)};
    return resolveMessage(MessageKey::HotkeyConflictWith, arguments);
}

std::string AppLocalizations::hotkeyDesc() const
{
    return resolveMessage(MessageKey::HotkeyDesc);
}

std::string AppLocalizations::hotkeyManagement() const
{
    return resolveMessage(MessageKey::HotkeyManagement);
}

// The modifiers arrive as one string. The caller joins the key names, which lets it use the names
// that fit the platform.
std::string AppLocalizations::hotkeyNeedsModifier(std::string_view modifiers) const
{
    const std::string arguments[] = {std::string(modifiers)};
    return resolveMessage(MessageKey::HotkeyNeedsModifier, arguments);
}

std::string AppLocalizations::hotkeyNotSet() const
{
    return resolveMessage(MessageKey::HotkeyNotSet);
}

std::string AppLocalizations::hotkeyUnavailable() const
{
    return resolveMessage(MessageKey::HotkeyUnavailable);
}

// hours() is a plain word without a number. Use hoursAgo for an elapsed time; joining a number
// with this label would bypass the plural handling.
std::string AppLocalizations::hours() const
{
    return resolveMessage(MessageKey::Hours);
}

// Hours already worked out by the caller are expected. Passing 26 gives a text for 26 hours, as
// nothing here switches over to daysAgo.
std::string AppLocalizations::hoursAgo(PluralCount hours) const
{
    // The parameter hides the hours() accessor, so hours.text() reads the PluralCount and not the
    // translated word.
    const std::string arguments[] = {hours.text()};
    return resolveMessage(MessageKey::HoursAgo, arguments, &hours);
}

// Uses a key of its own, so the short text can be worded freely in each language and need not be a
// part of the long one.
std::string AppLocalizations::hoursAgoShort(PluralCount hours) const
{
    const std::string arguments[] = {hours.text()};
    return resolveMessage(MessageKey::HoursAgoShort, arguments, &hours);
}

std::string AppLocalizations::http2() const
{
    return resolveMessage(MessageKey::Http2);
}

std::string AppLocalizations::httpBodyNotKept() const
{
    return resolveMessage(MessageKey::HttpBodyNotKept);
}

// Fixed text, like httpBodyNotKept and httpBodyTruncated. Which of these notices applies is
// decided by the code that examined the body.
std::string AppLocalizations::httpBodyProtobufGuess() const
{
    return resolveMessage(MessageKey::HttpBodyProtobufGuess);
}

std::string AppLocalizations::httpBodyTruncated() const
{
    return resolveMessage(MessageKey::HttpBodyTruncated);
}

// The one notice in the httpBody… group that takes a detail: the name of the encoding, shown as
// the caller spells it.
std::string AppLocalizations::httpBodyUndecoded(std::string_view encoding) const
{
    const std::string arguments[] = {std::string(encoding)};
    return resolveMessage(MessageKey::HttpBodyUndecoded, arguments);
}

std::string AppLocalizations::httpCapture() const
{
    return resolveMessage(MessageKey::HttpCapture);
}

std::string AppLocalizations::httpCaptureDesc() const
{
    return resolveMessage(MessageKey::HttpCaptureDesc);
}

std::string AppLocalizations::httpCaptureLimit() const
{
    return resolveMessage(MessageKey::HttpCaptureLimit);
}

// Two limits are taken as finished texts, memory first and body second. The method adds no units,
// so the caller must include them.
std::string AppLocalizations::httpCaptureLimitDesc(std::string_view memoryLimit,
                                                   std::string_view bodyLimit) const
{
    // With "64 MB" and "2 MB" the array is {"64 MB", "2 MB"}. Both are strings, so a reversed pair
    // compiles and swaps the limits in the sentence.
    const std::string arguments[] = {std::string(memoryLimit), std::string(bodyLimit)};
    return resolveMessage(MessageKey::HttpCaptureLimitDesc, arguments);
}

std::string AppLocalizations::httpCaptureNoHosts() const
{
    return resolveMessage(MessageKey::HttpCaptureNoHosts);
}

std::string AppLocalizations::httpCaptureOff() const
{
    return resolveMessage(MessageKey::HttpCaptureOff);
}

// The body and the title of this notice are separate keys. httpExportPrivateTitle has to be called
// too if a dialog shows a heading.
std::string AppLocalizations::httpExportPrivate() const
{
    return resolveMessage(MessageKey::HttpExportPrivate);
}

std::string AppLocalizations::httpExportPrivateTitle() const
{
    return resolveMessage(MessageKey::HttpExportPrivateTitle);
}

std::string AppLocalizations::httpRequestCleared() const
{
    return resolveMessage(MessageKey::HttpRequestCleared);
}

std::string AppLocalizations::httpRequests() const
{
    return resolveMessage(MessageKey::HttpRequests);
}

std::string AppLocalizations::httpRequestsMissing() const
{
    return resolveMessage(MessageKey::HttpRequestsMissing);
}

std::string AppLocalizations::httpsDecryption() const
{
    return resolveMessage(MessageKey::HttpsDecryption);
}

std::string AppLocalizations::hue() const
{
    return resolveMessage(MessageKey::Hue);
}

std::string AppLocalizations::icon() const
{
    return resolveMessage(MessageKey::Icon);
}

std::string AppLocalizations::iconRecords() const
{
    return resolveMessage(MessageKey::IconRecords);
}

std::string AppLocalizations::iconSets() const
{
    return resolveMessage(MessageKey::IconSets);
}

std::string AppLocalizations::iconSetsEmptyTip() const
{
    return resolveMessage(MessageKey::IconSetsEmptyTip);
}

std::string AppLocalizations::iconStyle() const
{
    return resolveMessage(MessageKey::IconStyle);
}

std::string AppLocalizations::iconStyleFilled() const
{
    return resolveMessage(MessageKey::IconStyleFilled);
}

std::string AppLocalizations::iconStyleHidden() const
{
    return resolveMessage(MessageKey::IconStyleHidden);
}

std::string AppLocalizations::iconStylePlain() const
{
    return resolveMessage(MessageKey::IconStylePlain);
}

std::string AppLocalizations::iconUrl() const
{
    return resolveMessage(MessageKey::IconUrl);
}

std::string AppLocalizations::ignoreBatteryOptimization() const
{
    return resolveMessage(MessageKey::IgnoreBatteryOptimization);
}

// import has a special meaning in C++20 but is not a reserved keyword, so it can still name a
// method without the underscore that auto_ and delete_ need.
std::string AppLocalizations::import() const
{
    return resolveMessage(MessageKey::Import);
}

std::string AppLocalizations::importConfigInvalid() const
{
    return resolveMessage(MessageKey::ImportConfigInvalid);
}

// Returns the warning text and replaces nothing. A caller that must have consent has to wait for
// the answer before it imports.
std::string AppLocalizations::importConfigReplaceTip() const
{
    return resolveMessage(MessageKey::ImportConfigReplaceTip);
}

std::string AppLocalizations::importFile() const
{
    return resolveMessage(MessageKey::ImportFile);
}

std::string AppLocalizations::importFromLink() const
{
    return resolveMessage(MessageKey::ImportFromLink);
}

std::string AppLocalizations::importUrl() const
{
    return resolveMessage(MessageKey::ImportUrl);
}

std::string AppLocalizations::inProgress() const
{
    return resolveMessage(MessageKey::InProgress);
}

std::string AppLocalizations::inbound() const
{
    return resolveMessage(MessageKey::Inbound);
}

std::string AppLocalizations::includeInterface() const
{
    return resolveMessage(MessageKey::IncludeInterface);
}

std::string AppLocalizations::includeInterfaceDesc() const
{
    return resolveMessage(MessageKey::IncludeInterfaceDesc);
}

std::string AppLocalizations::includeUid() const
{
    return resolveMessage(MessageKey::IncludeUid);
}

// Text for a duration without end. The caller tests for that case itself, because none of the
// counted time accessors treats a special value as infinite.
std::string AppLocalizations::infiniteTime() const
{
    return resolveMessage(MessageKey::InfiniteTime);
}

std::string AppLocalizations::init() const
{
    return resolveMessage(MessageKey::Init);
}

std::string AppLocalizations::initFailed() const
{
    return resolveMessage(MessageKey::InitFailed);
}

// The tip takes no reason, and initFailed is a separate key. An error from the start-up has to be
// shown by other means.
std::string AppLocalizations::initFailedTip() const
{
    return resolveMessage(MessageKey::InitFailedTip);
}

// initiator and initiatorShort are two keys, like the long and short time texts. The short one is
// not derived from the other.
std::string AppLocalizations::initiator() const
{
    return resolveMessage(MessageKey::Initiator);
}

std::string AppLocalizations::initiatorShort() const
{
    return resolveMessage(MessageKey::InitiatorShort);
}

std::string AppLocalizations::inputProxyGroupName() const
{
    return resolveMessage(MessageKey::InputProxyGroupName);
}

std::string AppLocalizations::inputRuleContent() const
{
    return resolveMessage(MessageKey::InputRuleContent);
}

std::string AppLocalizations::installCertificate() const
{
    return resolveMessage(MessageKey::InstallCertificate);
}

std::string AppLocalizations::installCertificateSuccess() const
{
    return resolveMessage(MessageKey::InstallCertificateSuccess);
}

// Denied, description and required are three messages about one permission. The caller moves
// between them as the user answers; no permission state is read here.
std::string AppLocalizations::installedAppsPermissionDeniedMessage() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionDeniedMessage);
}

std::string AppLocalizations::installedAppsPermissionDesc() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionDesc);
}

std::string AppLocalizations::installedAppsPermissionRequired() const
{
    return resolveMessage(MessageKey::InstalledAppsPermissionRequired);
}

std::string AppLocalizations::installedFonts() const
{
    return resolveMessage(MessageKey::InstalledFonts);
}

std::string AppLocalizations::intelligentSelected() const
{
    return resolveMessage(MessageKey::IntelligentSelected);
}

std::string AppLocalizations::interfaceName() const
{
    return resolveMessage(MessageKey::InterfaceName);
}

// The mode's heading is followed by one accessor per choice: clear, custom and follow. There is no
// method that takes the mode itself, so a new choice also needs a branch in the caller.
std::string AppLocalizations::interfaceNameMode() const
{
    return resolveMessage(MessageKey::InterfaceNameMode);
}

std::string AppLocalizations::interfaceNameModeClear() const
{
    return resolveMessage(MessageKey::InterfaceNameModeClear);
}

std::string AppLocalizations::interfaceNameModeCustom() const
{
    return resolveMessage(MessageKey::InterfaceNameModeCustom);
}

std::string AppLocalizations::interfaceNameModeFollow() const
{
    return resolveMessage(MessageKey::InterfaceNameModeFollow);
}

std::string AppLocalizations::internet() const
{
    return resolveMessage(MessageKey::Internet);
}

std::string AppLocalizations::interval() const
{
    return resolveMessage(MessageKey::Interval);
}

std::string AppLocalizations::intranetIP() const
{
    return resolveMessage(MessageKey::IntranetIP);
}

std::string AppLocalizations::invalidBackupFile() const
{
    return resolveMessage(MessageKey::InvalidBackupFile);
}

// The invalid…Content accessors return fixed texts for one kind of input each and do not quote the
// rejected value. Validation is finished before they are called.
std::string AppLocalizations::invalidCidrContent() const
{
    return resolveMessage(MessageKey::InvalidCidrContent);
}

std::string AppLocalizations::invalidDscpContent() const
{
    return resolveMessage(MessageKey::InvalidDscpContent);
}

std::string AppLocalizations::invalidHostContent() const
{
    return resolveMessage(MessageKey::InvalidHostContent);
}

std::string AppLocalizations::invalidIconSet() const
{
    return resolveMessage(MessageKey::InvalidIconSet);
}

std::string AppLocalizations::invalidLinkTip() const
{
    return resolveMessage(MessageKey::InvalidLinkTip);
}

std::string AppLocalizations::invalidListenContent() const
{
    return resolveMessage(MessageKey::InvalidListenContent);
}

std::string AppLocalizations::invalidNetworkContent() const
{
    return resolveMessage(MessageKey::InvalidNetworkContent);
}

// Takes MessageValue by reference and not integers, so each value brings its own text. The invalid
// number comes first and the total second.
std::string AppLocalizations::invalidOfCount(const MessageValue& invalid,
                                             const MessageValue& total) const
{
    // text() is asked of each value at the time of the call. For 2 invalid of 10, with texts "2"
    // and "10", the array is {"2", "10"}; whether the first exceeds the second is not checked.
    const std::string arguments[] = {invalid.text(), total.text()};
    // Neither value is passed as a PluralCount, so the resolver sees two texts and no quantity.
    return resolveMessage(MessageKey::InvalidOfCount, arguments);
}

// The invalid… accessors that take a name quote it as given. Policy, proxy, proxy provider, rule
// set and sub-rule have separate keys but the same signature, so the caller has to match the kind
// of reference to the method.
std::string AppLocalizations::invalidPolicy(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidPolicy, arguments);
}

std::string AppLocalizations::invalidPortRangeContent() const
{
    return resolveMessage(MessageKey::InvalidPortRangeContent);
}

std::string AppLocalizations::invalidProfileQrcode() const
{
    return resolveMessage(MessageKey::InvalidProfileQrcode);
}

std::string AppLocalizations::invalidProxy(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidProxy, arguments);
}

// Distinct from invalidProxy: a missing provider and a missing proxy give different texts even
// when both have the same name.
std::string AppLocalizations::invalidProxyProvider(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidProxyProvider, arguments);
}

std::string AppLocalizations::invalidRangeContent() const
{
    return resolveMessage(MessageKey::InvalidRangeContent);
}

std::string AppLocalizations::invalidRuleSet(std::string_view name) const
{
    // The parameter hides the name() accessor. Its value is copied as it is, without quotation
    // marks, so any marks around the name have to be part of the message.
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidRuleSet, arguments);
}

std::string AppLocalizations::invalidSubRule(std::string_view name) const
{
    const std::string arguments[] = {std::string(name)};
    return resolveMessage(MessageKey::InvalidSubRule, arguments);
}

std::string AppLocalizations::ipAddress() const
{
    return resolveMessage(MessageKey::IpAddress);
}

std::string AppLocalizations::ipAsn() const
{
    return resolveMessage(MessageKey::IpAsn);
}

// The ipFlag… labels are separate texts. An address with several flags needs several calls, and
// the caller does the joining.
std::string AppLocalizations::ipFlagAbuser() const
{
    return resolveMessage(MessageKey::IpFlagAbuser);
}

std::string AppLocalizations::ipFlagProxy() const
{
    return resolveMessage(MessageKey::IpFlagProxy);
}

std::string AppLocalizations::ipFlagTor() const
{
    return resolveMessage(MessageKey::IpFlagTor);
}

std::string AppLocalizations::ipFlagVpn() const
{
    return resolveMessage(MessageKey::IpFlagVpn);
}

std::string AppLocalizations::ipFlags() const
{
    return resolveMessage(MessageKey::IpFlags);
}

std::string AppLocalizations::ipOrganization() const
{
    return resolveMessage(MessageKey::IpOrganization);
}

// The ipQuality… accessors do not grade anything. No score is passed in, so the thresholds between
// good, normal and risky lie with the caller.
std::string AppLocalizations::ipQualityFailed() const
{
    return resolveMessage(MessageKey::IpQualityFailed);
}

std::string AppLocalizations::ipQualityGood() const
{
    return resolveMessage(MessageKey::IpQualityGood);
}

std::string AppLocalizations::ipQualityLevel() const
{
    return resolveMessage(MessageKey::IpQualityLevel);
}

std::string AppLocalizations::ipQualityNormal() const
{
    return resolveMessage(MessageKey::IpQualityNormal);
}

std::string AppLocalizations::ipQualityRetry() const
{
    return resolveMessage(MessageKey::IpQualityRetry);
}

std::string AppLocalizations::ipQualityRisky() const
{
    return resolveMessage(MessageKey::IpQualityRisky);
}

std::string AppLocalizations::ipQualityShort() const
{
    return resolveMessage(MessageKey::IpQualityShort);
}

std::string AppLocalizations::ipQualitySource() const
{
    return resolveMessage(MessageKey::IpQualitySource);
}

std::string AppLocalizations::ipQualitySources() const
{
    return resolveMessage(MessageKey::IpQualitySources);
}

// The ipSource… texts give reasons why a source produced no usable answer. They carry no source
// name, so a list of several sources has to show the name beside the text.
std::string AppLocalizations::ipSourceIpMismatch() const
{
    return resolveMessage(MessageKey::IpSourceIpMismatch);
}

std::string AppLocalizations::ipSourceNoType() const
{
    return resolveMessage(MessageKey::IpSourceNoType);
}

std::string AppLocalizations::ipSourceRateLimited() const
{
    return resolveMessage(MessageKey::IpSourceRateLimited);
}

std::string AppLocalizations::ipType() const
{
    return resolveMessage(MessageKey::IpType);
}

std::string AppLocalizations::ipTypeBusiness() const
{
    return resolveMessage(MessageKey::IpTypeBusiness);
}

std::string AppLocalizations::ipTypeHosting() const
{
    return resolveMessage(MessageKey::IpTypeHosting);
}

std::string AppLocalizations::ipTypeMobile() const
{
    return resolveMessage(MessageKey::IpTypeMobile);
}

std::string AppLocalizations::ipTypeResidential() const
{
    return resolveMessage(MessageKey::IpTypeResidential);
}

// Serves as the text for a type that the caller cannot place. There is no automatic fallback to it
// from the other ipType… accessors.
std::string AppLocalizations::ipTypeUnknown() const
{
    return resolveMessage(MessageKey::IpTypeUnknown);
}

std::string AppLocalizations::ipVersion() const
{
    return resolveMessage(MessageKey::IpVersion);
}

std::string AppLocalizations::ipv6Desc() const
{
    return resolveMessage(MessageKey::Ipv6Desc);
}

std::string AppLocalizations::ipv6Timeout() const
{
    return resolveMessage(MessageKey::Ipv6Timeout);
}

// A count of 1 and a count of 5 go through the same path: the text and the PluralCount are handed
// over, and any difference in wording is settled in the resolver and not by a test here.
std::string AppLocalizations::itemsCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::ItemsCount, arguments, &count);
}

std::string AppLocalizations::ja() const
{
    return resolveMessage(MessageKey::Ja);
}

// Has no number, so it fits an elapsed time below the smallest unit shown. The caller must branch
// to it, as minutesAgo does not switch over by itself when given 0.
std::string AppLocalizations::justNow() const
{
    return resolveMessage(MessageKey::JustNow);
}

std::string AppLocalizations::keepAliveIdle() const
{
    return resolveMessage(MessageKey::KeepAliveIdle);
}

std::string AppLocalizations::keepAliveIntervalDesc() const
{
    return resolveMessage(MessageKey::KeepAliveIntervalDesc);
}

std::string AppLocalizations::key() const
{
    return resolveMessage(MessageKey::Key);
}

std::string AppLocalizations::ko() const
{
    return resolveMessage(MessageKey::Ko);
}

std::string AppLocalizations::label() const
{
    return resolveMessage(MessageKey::Label);
}

std::string AppLocalizations::language() const
{
    return resolveMessage(MessageKey::Language);
}

std::string AppLocalizations::large() const
{
    return resolveMessage(MessageKey::Large);
}

std::string AppLocalizations::lastUpdated() const
{
    return resolveMessage(MessageKey::LastUpdated);
}

std::string AppLocalizations::launchInterrupted() const
{
    return resolveMessage(MessageKey::LaunchInterrupted);
}

// Explains what launchInterrupted announces. The two are resolved separately and carry no details
// of the launch.
std::string AppLocalizations::launchInterruptedTip() const
{
    return resolveMessage(MessageKey::LaunchInterruptedTip);
}

std::string AppLocalizations::layout() const
{
    return resolveMessage(MessageKey::Layout);
}

std::string AppLocalizations::light() const
{
    return resolveMessage(MessageKey::Light);
}

// The line number is a MessageValue and the problem is text, so the two parameters have different
// types and the order of the array has to be kept in step by hand.
std::string AppLocalizations::lineIssueTip(const MessageValue& line, std::string_view problem) const
{
    // If the line's text is "14" and the problem is "missing comma", the array is {"14", "missing
    // comma"}. The number is used as given; converting from an index that starts at zero is up to
    // the caller.
    const std::string arguments[] = {line.text(), std::string(problem)};
    return resolveMessage(MessageKey::LineIssueTip, arguments);
}

std::string AppLocalizations::lineWrap() const
{
    return resolveMessage(MessageKey::LineWrap);
}

std::string AppLocalizations::link() const
{
    return resolveMessage(MessageKey::Link);
}

std::string AppLocalizations::liquidGlass() const
{
    return resolveMessage(MessageKey::LiquidGlass);
}

std::string AppLocalizations::list() const
{
    return resolveMessage(MessageKey::List);
}

std::string AppLocalizations::listen() const
{
    return resolveMessage(MessageKey::Listen);
}

std::string AppLocalizations::listenRoutingMark() const
{
    return resolveMessage(MessageKey::ListenRoutingMark);
}

std::string AppLocalizations::listenRoutingMarkDesc() const
{
    return resolveMessage(MessageKey::ListenRoutingMarkDesc);
}

std::string AppLocalizations::liveConnections() const
{
    return resolveMessage(MessageKey::LiveConnections);
}

std::string AppLocalizations::loading() const
{
    return resolveMessage(MessageKey::Loading);
}

std::string AppLocalizations::local() const
{
    return resolveMessage(MessageKey::Local);
}

std::string AppLocalizations::localImage() const
{
    return resolveMessage(MessageKey::LocalImage);
}

std::string AppLocalizations::localNetworkDeniedTip() const
{
    return resolveMessage(MessageKey::LocalNetworkDeniedTip);
}

// Label for the collection that addedToLocalProxies and alreadyInLocalProxies talk about. The
// three wordings are stored separately, so a change of term has to be made in each.
std::string AppLocalizations::localProxies() const
{
    return resolveMessage(MessageKey::LocalProxies);
}

std::string AppLocalizations::locationPermission() const
{
    return resolveMessage(MessageKey::LocationPermission);
}

std::string AppLocalizations::locationPermissionDeniedMessage() const
{
    return resolveMessage(MessageKey::LocationPermissionDeniedMessage);
}

std::string AppLocalizations::locationPermissionDesc() const
{
    return resolveMessage(MessageKey::LocationPermissionDesc);
}

// The application's name is an argument and not part of the message, so the stored text stays the
// same if the name changes.
std::string AppLocalizations::locationPermissionGuide(std::string_view appName) const
{
    const std::string arguments[] = {std::string(appName)};
    return resolveMessage(MessageKey::LocationPermissionGuide, arguments);
}

std::string AppLocalizations::locationPermissionRequired() const
{
    return resolveMessage(MessageKey::LocationPermissionRequired);
}

// log, logs and logLevel are independent labels. Within the class, log also hides the mathematical
// function of that name, which would have to be written std::log.
std::string AppLocalizations::log() const
{
    return resolveMessage(MessageKey::Log);
}

std::string AppLocalizations::logLevel() const
{
    return resolveMessage(MessageKey::LogLevel);
}

std::string AppLocalizations::logcat() const
{
    return resolveMessage(MessageKey::Logcat);
}

std::string AppLocalizations::logcatDesc() const
{
    return resolveMessage(MessageKey::LogcatDesc);
}

std::string AppLocalizations::logs() const
{
    return resolveMessage(MessageKey::Logs);
}

std::string AppLocalizations::logsAndDiagnostics() const
{
    return resolveMessage(MessageKey::LogsAndDiagnostics);
}

std::string AppLocalizations::logsTest() const
{
    return resolveMessage(MessageKey::LogsTest);
}

std::string AppLocalizations::loopback() const
{
    return resolveMessage(MessageKey::Loopback);
}

std::string AppLocalizations::loose() const
{
    return resolveMessage(MessageKey::Loose);
}

std::string AppLocalizations::mapLocal() const
{
    return resolveMessage(MessageKey::MapLocal);
}

std::string AppLocalizations::matchCase() const
{
    return resolveMessage(MessageKey::MatchCase);
}

std::string AppLocalizations::matchSourceIp() const
{
    return resolveMessage(MessageKey::MatchSourceIp);
}

std::string AppLocalizations::matchTarget() const
{
    return resolveMessage(MessageKey::MatchTarget);
}

std::string AppLocalizations::matchedRules() const
{
    return resolveMessage(MessageKey::MatchedRules);
}

std::string AppLocalizations::maxFailedTimes() const
{
    return resolveMessage(MessageKey::MaxFailedTimes);
}

// Combines a text and an integer in one message. The label comes first and the limit second, and
// the differing types let the compiler catch most reversed calls.
std::string AppLocalizations::maxLengthTip(std::string_view label, std::int64_t maxLength) const
{
    // All elements must be std::string, so the number is converted beside the copied label: "Name"
    // and 32 give {"Name", "32"}. The unit, such as characters, has to come from the message.
    const std::string arguments[] = {std::string(label), std::to_string(maxLength)};
    return resolveMessage(MessageKey::MaxLengthTip, arguments);
}

std::string AppLocalizations::maximize() const
{
    return resolveMessage(MessageKey::Maximize);
}

// The memory… labels name separate figures and take no amounts. The caller shows the values next
// to them.
std::string AppLocalizations::memoryAppResident() const
{
    return resolveMessage(MessageKey::MemoryAppResident);
}

std::string AppLocalizations::memoryAppShared() const
{
    return resolveMessage(MessageKey::MemoryAppShared);
}

std::string AppLocalizations::memoryCoreHeapIdle() const
{
    return resolveMessage(MessageKey::MemoryCoreHeapIdle);
}

std::string AppLocalizations::memoryCoreHeapInuse() const
{
    return resolveMessage(MessageKey::MemoryCoreHeapInuse);
}

std::string AppLocalizations::memoryCoreNotRunning() const
{
    return resolveMessage(MessageKey::MemoryCoreNotRunning);
}

std::string AppLocalizations::memoryCoreRuntime() const
{
    return resolveMessage(MessageKey::MemoryCoreRuntime);
}

std::string AppLocalizations::memoryCoreStack() const
{
    return resolveMessage(MessageKey::MemoryCoreStack);
}

std::string AppLocalizations::memoryEstimateDesc() const
{
    return resolveMessage(MessageKey::MemoryEstimateDesc);
}

std::string AppLocalizations::memoryEstimateSharedDesc() const
{
    return resolveMessage(MessageKey::MemoryEstimateSharedDesc);
}

std::string AppLocalizations::memoryInfo() const
{
    return resolveMessage(MessageKey::MemoryInfo);
}

std::string AppLocalizations::memoryInfoDesc() const
{
    return resolveMessage(MessageKey::MemoryInfoDesc);
}

// For the case in which no amount is known or worth showing. memoryReleasedSize is the variant
// that takes one.
std::string AppLocalizations::memoryReleased() const
{
    return resolveMessage(MessageKey::MemoryReleased);
}

// The amount is finished text including its unit, for example "12 MB". No bytes are converted
// here, so a raw number would appear without a unit.
std::string AppLocalizations::memoryReleasedSize(std::string_view amount) const
{
    const std::string arguments[] = {std::string(amount)};
    return resolveMessage(MessageKey::MemoryReleasedSize, arguments);
}

std::string AppLocalizations::messageTest() const
{
    return resolveMessage(MessageKey::MessageTest);
}

std::string AppLocalizations::messageTestTip() const
{
    return resolveMessage(MessageKey::MessageTestTip);
}

std::string AppLocalizations::method() const
{
    return resolveMessage(MessageKey::Method);
}

std::string AppLocalizations::minimize() const
{
    return resolveMessage(MessageKey::Minimize);
}

std::string AppLocalizations::minimizeOnExit() const
{
    return resolveMessage(MessageKey::MinimizeOnExit);
}

// A plain unit label, to be told apart from minutesAgo, which takes the number and builds the
// whole phrase.
std::string AppLocalizations::minutes() const
{
    return resolveMessage(MessageKey::Minutes);
}

// Given 90, the text is about 90 minutes. Splitting into hours, or moving on to hoursAgo from 60,
// must be done beforehand.
std::string AppLocalizations::minutesAgo(PluralCount minutes) const
{
    // Here minutes is the PluralCount parameter. It hides the minutes() accessor, which would
    // return a label without a number.
    const std::string arguments[] = {minutes.text()};
    return resolveMessage(MessageKey::MinutesAgo, arguments, &minutes);
}

std::string AppLocalizations::minutesAgoShort(PluralCount minutes) const
{
    const std::string arguments[] = {minutes.text()};
    // The same count serves the argument and the plural pointer. Building the text from another
    // value would let the printed number and the wording drift apart.
    return resolveMessage(MessageKey::MinutesAgoShort, arguments, &minutes);
}

std::string AppLocalizations::mitm() const
{
    return resolveMessage(MessageKey::Mitm);
}

std::string AppLocalizations::mitmAddLocalFile() const
{
    return resolveMessage(MessageKey::MitmAddLocalFile);
}

std::string AppLocalizations::mitmAddMapLocalRule() const
{
    return resolveMessage(MessageKey::MitmAddMapLocalRule);
}

std::string AppLocalizations::mitmAddRejectRule() const
{
    return resolveMessage(MessageKey::MitmAddRejectRule);
}

std::string AppLocalizations::mitmAttachments() const
{
    return resolveMessage(MessageKey::MitmAttachments);
}

std::string AppLocalizations::mitmAttachmentsDesc() const
{
    return resolveMessage(MessageKey::MitmAttachmentsDesc);
}

// The certificate tips differ by platform, but the platform is not tested here. Android, Linux and
// export texts are each chosen by the caller.
std::string AppLocalizations::mitmCertificateAndroidReadyTip() const
{
    return resolveMessage(MessageKey::MitmCertificateAndroidReadyTip);
}

std::string AppLocalizations::mitmCertificateExportTip() const
{
    return resolveMessage(MessageKey::MitmCertificateExportTip);
}

std::string AppLocalizations::mitmCertificateLinuxTip() const
{
    return resolveMessage(MessageKey::MitmCertificateLinuxTip);
}

// Takes the file's name as text. If a full path is passed, the full path is shown, because nothing
// strips the directories.
std::string AppLocalizations::mitmCertificateSavedTip(std::string_view fileName) const
{
    const std::string arguments[] = {std::string(fileName)};
    return resolveMessage(MessageKey::MitmCertificateSavedTip, arguments);
}

// The hint is free text from the caller. It is one argument even if it holds a whole command or
// sentence.
std::string AppLocalizations::mitmCertutilMissing(std::string_view hint) const
{
    const std::string arguments[] = {std::string(hint)};
    return resolveMessage(MessageKey::MitmCertutilMissing, arguments);
}

std::string AppLocalizations::mitmClientRefusedCertificate() const
{
    return resolveMessage(MessageKey::MitmClientRefusedCertificate);
}

std::string AppLocalizations::mitmDecryptHost() const
{
    return resolveMessage(MessageKey::MitmDecryptHost);
}

// Names the host that would be decrypted. mitmDecryptHost is the short label without an argument,
// so the two are not interchangeable.
std::string AppLocalizations::mitmDecryptHostTip(std::string_view host) const
{
    // The parameter hides the host() accessor, so the name stands for the caller's host and not
    // for the translated word.
    const std::string arguments[] = {std::string(host)};
    return resolveMessage(MessageKey::MitmDecryptHostTip, arguments);
}

std::string AppLocalizations::mitmEnableTip() const
{
    return resolveMessage(MessageKey::MitmEnableTip);
}

std::string AppLocalizations::mitmExcludeHost() const
{
    return resolveMessage(MessageKey::MitmExcludeHost);
}

// Same shape as mitmDecryptHostTip with the opposite meaning. A mistaken call compiles and would
// tell the user the reverse of what is about to happen.
std::string AppLocalizations::mitmExcludeHostTip(std::string_view host) const
{
    const std::string arguments[] = {std::string(host)};
    return resolveMessage(MessageKey::MitmExcludeHostTip, arguments);
}

// The limit is passed in the unit that the parameter's name gives; no conversion takes place.
std::string AppLocalizations::mitmFileTooLarge(std::int64_t limitMb) const
{
    // A limit of 8 gives "8". A byte count such as 8388608 would appear as "8388608", since
    // nothing divides it.
    const std::string arguments[] = {std::to_string(limitMb)};
    return resolveMessage(MessageKey::MitmFileTooLarge, arguments);
}

std::string AppLocalizations::mitmHostnameDesc() const
{
    return resolveMessage(MessageKey::MitmHostnameDesc);
}

std::string AppLocalizations::mitmIgnoredLines() const
{
    return resolveMessage(MessageKey::MitmIgnoredLines);
}

std::string AppLocalizations::mitmInstallSystemCaTip() const
{
    return resolveMessage(MessageKey::MitmInstallSystemCaTip);
}

std::string AppLocalizations::mitmInstallUserCaTip() const
{
    return resolveMessage(MessageKey::MitmInstallUserCaTip);
}

// Several stores are passed as one joined string. The caller chooses the separator and should not
// call this for an empty list, which would leave an empty argument.
std::string AppLocalizations::mitmMissingStores(std::string_view stores) const
{
    const std::string arguments[] = {std::string(stores)};
    return resolveMessage(MessageKey::MitmMissingStores, arguments);
}

std::string AppLocalizations::mitmModule() const
{
    return resolveMessage(MessageKey::MitmModule);
}

std::string AppLocalizations::mitmModuleInvalid() const
{
    return resolveMessage(MessageKey::MitmModuleInvalid);
}

std::string AppLocalizations::mitmModuleRulesDesc() const
{
    return resolveMessage(MessageKey::MitmModuleRulesDesc);
}

// Identifies the module whose scripts changed. No list of the changes is passed, so they have to
// be shown elsewhere if the user is to judge them.
std::string AppLocalizations::mitmModuleScriptsChanged(std::string_view module) const
{
    const std::string arguments[] = {std::string(module)};
    return resolveMessage(MessageKey::MitmModuleScriptsChanged, arguments);
}

// The system name hides the system() accessor in this body. It is shown as passed, so it should be
// a name meant for display.
std::string AppLocalizations::mitmModuleSystemTip(std::string_view system) const
{
    const std::string arguments[] = {std::string(system)};
    return resolveMessage(MessageKey::MitmModuleSystemTip, arguments);
}

std::string AppLocalizations::mitmModules() const
{
    return resolveMessage(MessageKey::MitmModules);
}

std::string AppLocalizations::mitmNewModule() const
{
    return resolveMessage(MessageKey::MitmNewModule);
}

// Says that an old certificate is still present. This and mitmOldSystemCertificateLeftTip differ
// by one word and have the same parameter, so the caller must know which store it is in.
std::string AppLocalizations::mitmOldCertificateLeftTip(std::string_view certificate) const
{
    // The certificate parameter hides the certificate() accessor. It holds the text by which the
    // user is to recognise the certificate, copied without change.
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmOldCertificateLeftTip, arguments);
}

std::string AppLocalizations::mitmOldSystemCertificateLeftTip(std::string_view certificate) const
{
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmOldSystemCertificateLeftTip, arguments);
}

// Asks for the removal, whereas the two …LeftTip accessors report that a certificate remained.
// None of the three removes anything.
std::string AppLocalizations::mitmRemoveOldCertificateTip(std::string_view certificate) const
{
    const std::string arguments[] = {std::string(certificate)};
    return resolveMessage(MessageKey::MitmRemoveOldCertificateTip, arguments);
}

// Pending until a reboot and lasting until a reboot are opposite situations with similar names:
// mitmRootPendingReboot and mitmRootUntilReboot. Check the caller's condition when editing either.
std::string AppLocalizations::mitmRootPendingReboot() const
{
    return resolveMessage(MessageKey::MitmRootPendingReboot);
}

std::string AppLocalizations::mitmRootUntilReboot() const
{
    return resolveMessage(MessageKey::MitmRootUntilReboot);
}

std::string AppLocalizations::mitmRoutingRules() const
{
    return resolveMessage(MessageKey::MitmRoutingRules);
}

std::string AppLocalizations::mitmRuleCopiedForOverride() const
{
    return resolveMessage(MessageKey::MitmRuleCopiedForOverride);
}

std::string AppLocalizations::mitmRunScript() const
{
    return resolveMessage(MessageKey::MitmRunScript);
}

std::string AppLocalizations::mitmScriptNoOutput() const
{
    return resolveMessage(MessageKey::MitmScriptNoOutput);
}

std::string AppLocalizations::mitmScriptRisk() const
{
    return resolveMessage(MessageKey::MitmScriptRisk);
}

std::string AppLocalizations::mitmScriptRiskTitle() const
{
    return resolveMessage(MessageKey::MitmScriptRiskTitle);
}

// The mitmSkip… accessors each state one reason for leaving out a part of a module. The code that
// skips the part picks the reason, and a new reason needs a key and an accessor of its own.
std::string AppLocalizations::mitmSkipConditional() const
{
    return resolveMessage(MessageKey::MitmSkipConditional);
}

std::string AppLocalizations::mitmSkipDisabled() const
{
    return resolveMessage(MessageKey::MitmSkipDisabled);
}

std::string AppLocalizations::mitmSkipEvent() const
{
    return resolveMessage(MessageKey::MitmSkipEvent);
}

std::string AppLocalizations::mitmSkipJq() const
{
    return resolveMessage(MessageKey::MitmSkipJq);
}

std::string AppLocalizations::mitmSkipJsonBody() const
{
    return resolveMessage(MessageKey::MitmSkipJsonBody);
}

std::string AppLocalizations::mitmSkipNotDownloaded() const
{
    return resolveMessage(MessageKey::MitmSkipNotDownloaded);
}

std::string AppLocalizations::mitmSkipPolicy() const
{
    return resolveMessage(MessageKey::MitmSkipPolicy);
}

std::string AppLocalizations::mitmSkipRawHeader() const
{
    return resolveMessage(MessageKey::MitmSkipRawHeader);
}

std::string AppLocalizations::mitmSkipRelativeData() const
{
    return resolveMessage(MessageKey::MitmSkipRelativeData);
}

std::string AppLocalizations::mitmSkipRule() const
{
    return resolveMessage(MessageKey::MitmSkipRule);
}

std::string AppLocalizations::mitmSkipScriptType() const
{
    return resolveMessage(MessageKey::MitmSkipScriptType);
}

// The one reason in the mitmSkip… group with an argument: the section's name is shown so that the
// user can find it in the module.
std::string AppLocalizations::mitmSkipSection(std::string_view section) const
{
    const std::string arguments[] = {std::string(section)};
    return resolveMessage(MessageKey::MitmSkipSection, arguments);
}

std::string AppLocalizations::mitmSkipSetting() const
{
    return resolveMessage(MessageKey::MitmSkipSetting);
}

std::string AppLocalizations::mitmSkipUnreadable() const
{
    return resolveMessage(MessageKey::MitmSkipUnreadable);
}

std::string AppLocalizations::mitmSystemStoreFailed() const
{
    return resolveMessage(MessageKey::MitmSystemStoreFailed);
}

// The four mitmTrust… texts stand for checking, not installed, ready and untrusted. The trust
// state is not held here, so the text must be requested again when the state changes.
std::string AppLocalizations::mitmTrustChecking() const
{
    return resolveMessage(MessageKey::MitmTrustChecking);
}

std::string AppLocalizations::mitmTrustNotInstalled() const
{
    return resolveMessage(MessageKey::MitmTrustNotInstalled);
}

std::string AppLocalizations::mitmTrustReady() const
{
    return resolveMessage(MessageKey::MitmTrustReady);
}

std::string AppLocalizations::mitmTrustUntrusted() const
{
    return resolveMessage(MessageKey::MitmTrustUntrusted);
}

std::string AppLocalizations::mixedPort() const
{
    return resolveMessage(MessageKey::MixedPort);
}

std::string AppLocalizations::mode() const
{
    return resolveMessage(MessageKey::Mode);
}

std::string AppLocalizations::monochromeIcon() const
{
    return resolveMessage(MessageKey::MonochromeIcon);
}

std::string AppLocalizations::monochromeScheme() const
{
    return resolveMessage(MessageKey::MonochromeScheme);
}

// Months are counted by the caller, which also settles how long a month is. The method works with
// the finished number alone.
std::string AppLocalizations::monthsAgo(PluralCount months) const
{
    const std::string arguments[] = {months.text()};
    // The key and the pointer belong together: MonthsAgo is resolved with the count whose text is
    // already in the array, so wording and number refer to one value.
    return resolveMessage(MessageKey::MonthsAgo, arguments, &months);
}

std::string AppLocalizations::monthsAgoShort(PluralCount months) const
{
    const std::string arguments[] = {months.text()};
    return resolveMessage(MessageKey::MonthsAgoShort, arguments, &months);
}

std::string AppLocalizations::more() const
{
    return resolveMessage(MessageKey::More);
}

// The label for a name. In accessors with a parameter called name, such as invalidProxy, this
// method is hidden and the parameter is used.
std::string AppLocalizations::name() const
{
    return resolveMessage(MessageKey::Name);
}

std::string AppLocalizations::nameserverDesc() const
{
    return resolveMessage(MessageKey::NameserverDesc);
}

std::string AppLocalizations::nameserverPolicyDesc() const
{
    return resolveMessage(MessageKey::NameserverPolicyDesc);
}

std::string AppLocalizations::navigationBarStyle() const
{
    return resolveMessage(MessageKey::NavigationBarStyle);
}

std::string AppLocalizations::network() const
{
    return resolveMessage(MessageKey::Network);
}

// The status code is shown but not checked. The caller has sorted the response into this group,
// and a call with 200 would produce the message just the same.
std::string AppLocalizations::networkAccessDeniedError(std::int64_t statusCode) const
{
    // std::to_string gives the bare digits, for example 403 becomes "403". This suits codes, which
    // must not get a thousands separator.
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkAccessDeniedError, arguments);
}

// For responses the caller does not place in a more specific group. Unlike unknownNetworkError, it
// does have a status code to show.
std::string AppLocalizations::networkBadResponseError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkBadResponseError, arguments);
}

// A cancelled request has its own text. A caller that does not want to report a deliberate
// cancellation must skip the call, since there is no empty result for it here.
std::string AppLocalizations::networkCancelledError() const
{
    return resolveMessage(MessageKey::NetworkCancelledError);
}

std::string AppLocalizations::networkConnectionError() const
{
    return resolveMessage(MessageKey::NetworkConnectionError);
}

// Host lookup, connection, timeout and TLS errors have no parameter, so the host concerned cannot
// be named by these messages.
std::string AppLocalizations::networkHostLookupError() const
{
    return resolveMessage(MessageKey::NetworkHostLookupError);
}

std::string AppLocalizations::networkName() const
{
    return resolveMessage(MessageKey::NetworkName);
}

// Takes the code as an argument although the name describes a single situation, so the number
// displayed always comes from the caller.
std::string AppLocalizations::networkNotFoundError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkNotFoundError, arguments);
}

// Differs from the neighbouring accessors for HTTP errors in taking no status code. It cannot
// replace networkBadResponseError without changing the call.
std::string AppLocalizations::networkRateLimitedError() const
{
    return resolveMessage(MessageKey::NetworkRateLimitedError);
}

// Carries free text in place of a number. It suits failures for which a description is at hand and
// none of the fixed network messages fits.
std::string AppLocalizations::networkRequestFailed(std::string_view error) const
{
    const std::string arguments[] = {std::string(error)};
    return resolveMessage(MessageKey::NetworkRequestFailed, arguments);
}

std::string AppLocalizations::networkSecret() const
{
    return resolveMessage(MessageKey::NetworkSecret);
}

// Accepts the code of the failed response, for example 503 as "503". Whether the number lies in
// the server error range is not verified.
std::string AppLocalizations::networkServerError(std::int64_t statusCode) const
{
    const std::string arguments[] = {std::to_string(statusCode)};
    return resolveMessage(MessageKey::NetworkServerError, arguments);
}

std::string AppLocalizations::networkSpeed() const
{
    return resolveMessage(MessageKey::NetworkSpeed);
}

std::string AppLocalizations::networkTakeover() const
{
    return resolveMessage(MessageKey::NetworkTakeover);
}

std::string AppLocalizations::networkTimeoutError() const
{
    return resolveMessage(MessageKey::NetworkTimeoutError);
}

std::string AppLocalizations::networkTlsError() const
{
    return resolveMessage(MessageKey::NetworkTlsError);
}

std::string AppLocalizations::networkType() const
{
    return resolveMessage(MessageKey::NetworkType);
}

std::string AppLocalizations::nextMatch() const
{
    return resolveMessage(MessageKey::NextMatch);
}

std::string AppLocalizations::no() const
{
    return resolveMessage(MessageKey::No);
}

std::string AppLocalizations::noData() const
{
    return resolveMessage(MessageKey::NoData);
}

std::string AppLocalizations::noInfo() const
{
    return resolveMessage(MessageKey::NoInfo);
}

std::string AppLocalizations::noLongerRemind() const
{
    return resolveMessage(MessageKey::NoLongerRemind);
}

std::string AppLocalizations::noNetwork() const
{
    return resolveMessage(MessageKey::NoNetwork);
}

std::string AppLocalizations::noNetworkApp() const
{
    return resolveMessage(MessageKey::NoNetworkApp);
}

std::string AppLocalizations::noResolve() const
{
    return resolveMessage(MessageKey::NoResolve);
}

std::string AppLocalizations::noResolveHostname() const
{
    return resolveMessage(MessageKey::NoResolveHostname);
}

std::string AppLocalizations::noSearchResults() const
{
    return resolveMessage(MessageKey::NoSearchResults);
}

std::string AppLocalizations::nodes() const
{
    return resolveMessage(MessageKey::Nodes);
}

std::string AppLocalizations::nonTextProviderFile() const
{
    return resolveMessage(MessageKey::NonTextProviderFile);
}

std::string AppLocalizations::none() const
{
    return resolveMessage(MessageKey::None);
}

std::string AppLocalizations::notRunning() const
{
    return resolveMessage(MessageKey::NotRunning);
}

// Fixed text that cannot name the missing selection, because it has no label parameter.
std::string AppLocalizations::notSelectedTip() const
{
    return resolveMessage(MessageKey::NotSelectedTip);
}

std::string AppLocalizations::ntpInterval() const
{
    return resolveMessage(MessageKey::NtpInterval);
}

std::string AppLocalizations::nullProfileDesc() const
{
    return resolveMessage(MessageKey::NullProfileDesc);
}

// Same signature as emptyTip and another key. The caller decides which wording fits the missing
// value.
std::string AppLocalizations::nullTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::NullTip, arguments);
}

// Three string views in a row: label, minimum, maximum. The compiler cannot tell them apart, so
// the order at the call site deserves a second look.
std::string AppLocalizations::numberRangeTip(std::string_view label, std::string_view min,
                                             std::string_view max) const
{
    // The limits are text, unlike the integer in maxLengthTip, so a caller can pass "0.5" or a
    // number with a unit unchanged. "Port", "1" and "65535" give {"Port", "1", "65535"}; min is
    // not compared with max.
    const std::string arguments[] = {std::string(label), std::string(min), std::string(max)};
    return resolveMessage(MessageKey::NumberRangeTip, arguments);
}

// Tells the user that the labelled field needs a number. It gives no range; numberRangeTip is the
// accessor that takes limits.
std::string AppLocalizations::numberTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::NumberTip, arguments);
}

std::string AppLocalizations::obfs() const
{
    return resolveMessage(MessageKey::Obfs);
}

// The obfs… and plugin… groups contain similar labels for host, mode and password under separate
// keys. Editing one group leaves the other as it was.
std::string AppLocalizations::obfsHost() const
{
    return resolveMessage(MessageKey::ObfsHost);
}

std::string AppLocalizations::obfsMode() const
{
    return resolveMessage(MessageKey::ObfsMode);
}

std::string AppLocalizations::obfsParam() const
{
    return resolveMessage(MessageKey::ObfsParam);
}

std::string AppLocalizations::obfsPassword() const
{
    return resolveMessage(MessageKey::ObfsPassword);
}

std::string AppLocalizations::onDemand() const
{
    return resolveMessage(MessageKey::OnDemand);
}

// Returns the label of the option. It does not read or change the setting.
std::string AppLocalizations::onlyStatisticsProxy() const
{
    return resolveMessage(MessageKey::OnlyStatisticsProxy);
}

std::string AppLocalizations::openSettings() const
{
    return resolveMessage(MessageKey::OpenSettings);
}

std::string AppLocalizations::optional() const
{
    return resolveMessage(MessageKey::Optional);
}

std::string AppLocalizations::options() const
{
    return resolveMessage(MessageKey::Options);
}

std::string AppLocalizations::originalUrl() const
{
    return resolveMessage(MessageKey::OriginalUrl);
}

std::string AppLocalizations::other() const
{
    return resolveMessage(MessageKey::Other);
}

std::string AppLocalizations::otherContributors() const
{
    return resolveMessage(MessageKey::OtherContributors);
}

std::string AppLocalizations::outbound() const
{
    return resolveMessage(MessageKey::Outbound);
}

std::string AppLocalizations::outboundExit() const
{
    return resolveMessage(MessageKey::OutboundExit);
}

std::string AppLocalizations::outboundIp() const
{
    return resolveMessage(MessageKey::OutboundIp);
}

std::string AppLocalizations::outboundMode() const
{
    return resolveMessage(MessageKey::OutboundMode);
}

std::string AppLocalizations::overrideDestination() const
{
    return resolveMessage(MessageKey::OverrideDestination);
}

std::string AppLocalizations::overrideEntries() const
{
    return resolveMessage(MessageKey::OverrideEntries);
}

std::string AppLocalizations::overview() const
{
    return resolveMessage(MessageKey::Overview);
}

// A fixed label; no address is parsed here despite the verb in the name. The same is true of the
// other accessors named after an action.
std::string AppLocalizations::parsePureIp() const
{
    return resolveMessage(MessageKey::ParsePureIp);
}

std::string AppLocalizations::password() const
{
    return resolveMessage(MessageKey::Password);
}

std::string AppLocalizations::paste() const
{
    return resolveMessage(MessageKey::Paste);
}

std::string AppLocalizations::peers() const
{
    return resolveMessage(MessageKey::Peers);
}

std::string AppLocalizations::pickFromAlbum() const
{
    return resolveMessage(MessageKey::PickFromAlbum);
}

std::string AppLocalizations::pinWindow() const
{
    return resolveMessage(MessageKey::PinWindow);
}

std::string AppLocalizations::pleaseBindWebDAV() const
{
    return resolveMessage(MessageKey::PleaseBindWebDAV);
}

std::string AppLocalizations::pleaseEnterScriptName() const
{
    return resolveMessage(MessageKey::PleaseEnterScriptName);
}

std::string AppLocalizations::pleaseUploadValidQrcode() const
{
    return resolveMessage(MessageKey::PleaseUploadValidQrcode);
}

std::string AppLocalizations::plugin() const
{
    return resolveMessage(MessageKey::Plugin);
}

std::string AppLocalizations::pluginCipher() const
{
    return resolveMessage(MessageKey::PluginCipher);
}

std::string AppLocalizations::pluginHost() const
{
    return resolveMessage(MessageKey::PluginHost);
}

std::string AppLocalizations::pluginMode() const
{
    return resolveMessage(MessageKey::PluginMode);
}

std::string AppLocalizations::pluginPassword() const
{
    return resolveMessage(MessageKey::PluginPassword);
}

std::string AppLocalizations::pluginPath() const
{
    return resolveMessage(MessageKey::PluginPath);
}

std::string AppLocalizations::pluginUsername() const
{
    return resolveMessage(MessageKey::PluginUsername);
}

std::string AppLocalizations::port() const
{
    return resolveMessage(MessageKey::Port);
}

// The tip cannot state which port is in conflict, as it takes no argument.
std::string AppLocalizations::portConflictTip() const
{
    return resolveMessage(MessageKey::PortConflictTip);
}

std::string AppLocalizations::portHopping() const
{
    return resolveMessage(MessageKey::PortHopping);
}

// The parameter is the label of the field and not the port number. portValue is the accessor that
// takes the port itself.
std::string AppLocalizations::portTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::PortTip, arguments);
}

// Takes a MessageValue, so the port brings its own text, and it is the caller who settles the
// number's format when creating the value.
std::string AppLocalizations::portValue(const MessageValue& port) const
{
    // port is the parameter and hides the port() accessor. For a value whose text is "7890" the
    // array is {"7890"}.
    const std::string arguments[] = {port.text()};
    return resolveMessage(MessageKey::PortValue, arguments);
}

std::string AppLocalizations::ports() const
{
    return resolveMessage(MessageKey::Ports);
}

std::string AppLocalizations::preSharedKey() const
{
    return resolveMessage(MessageKey::PreSharedKey);
}

std::string AppLocalizations::preferred() const
{
    return resolveMessage(MessageKey::Preferred);
}

std::string AppLocalizations::prerequisites() const
{
    return resolveMessage(MessageKey::Prerequisites);
}

std::string AppLocalizations::pressKeyboard() const
{
    return resolveMessage(MessageKey::PressKeyboard);
}

std::string AppLocalizations::preview() const
{
    return resolveMessage(MessageKey::Preview);
}

std::string AppLocalizations::previousMatch() const
{
    return resolveMessage(MessageKey::PreviousMatch);
}

std::string AppLocalizations::privateKey() const
{
    return resolveMessage(MessageKey::PrivateKey);
}

std::string AppLocalizations::privateKeyPassphrase() const
{
    return resolveMessage(MessageKey::PrivateKeyPassphrase);
}

std::string AppLocalizations::process() const
{
    return resolveMessage(MessageKey::Process);
}

std::string AppLocalizations::profile() const
{
    return resolveMessage(MessageKey::Profile);
}

// The invalid and the null variant are separate messages for one field. The caller tests for a
// missing value first if it wants to tell the two apart.
std::string AppLocalizations::profileAutoUpdateIntervalInvalidValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileAutoUpdateIntervalInvalidValidationDesc);
}

std::string AppLocalizations::profileAutoUpdateIntervalNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileAutoUpdateIntervalNullValidationDesc);
}

// Gives the remaining days without a date. Zero or past dates are not treated separately, so the
// caller must branch before the call if an expired profile needs other wording.
std::string AppLocalizations::profileDaysLeft(PluralCount daysLeft) const
{
    const std::string arguments[] = {daysLeft.text()};
    return resolveMessage(MessageKey::ProfileDaysLeft, arguments, &daysLeft);
}

// Combines a date and a count. The date is text in a format chosen by the caller, because no
// locale formatting takes place here.
std::string AppLocalizations::profileExpiresIn(std::string_view date, PluralCount daysLeft) const
{
    // The date is first and the days second, so "2030-01-31" with 5 days gives {"2030-01-31", "5"}
    // if text() prints plain digits. The two are not checked against each other.
    const std::string arguments[] = {std::string(date), daysLeft.text()};
    // The plural pointer is tied to daysLeft, which is the second element. The position in the
    // array does not matter for that pointer, which refers to the parameter directly.
    return resolveMessage(MessageKey::ProfileExpiresIn, arguments, &daysLeft);
}

std::string AppLocalizations::profileHasUpdate() const
{
    return resolveMessage(MessageKey::ProfileHasUpdate);
}

std::string AppLocalizations::profileNameNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileNameNullValidationDesc);
}

std::string AppLocalizations::profileSettingsDesc() const
{
    return resolveMessage(MessageKey::ProfileSettingsDesc);
}

std::string AppLocalizations::profileTunSettingsDesc() const
{
    return resolveMessage(MessageKey::ProfileTunSettingsDesc);
}

// The time is finished text, either a date or a phrase such as the result of minutesAgo. It hides
// the time() accessor within this body.
std::string AppLocalizations::profileUpdatedAt(std::string_view time) const
{
    const std::string arguments[] = {std::string(time)};
    return resolveMessage(MessageKey::ProfileUpdatedAt, arguments);
}

// Follows the same split as the interval texts: one message for an address that is malformed and
// another for one that is absent.
std::string AppLocalizations::profileUrlInvalidValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileUrlInvalidValidationDesc);
}

std::string AppLocalizations::profileUrlNullValidationDesc() const
{
    return resolveMessage(MessageKey::ProfileUrlNullValidationDesc);
}

std::string AppLocalizations::profiles() const
{
    return resolveMessage(MessageKey::Profiles);
}

std::string AppLocalizations::profilesSort() const
{
    return resolveMessage(MessageKey::ProfilesSort);
}

std::string AppLocalizations::project() const
{
    return resolveMessage(MessageKey::Project);
}

std::string AppLocalizations::protocol() const
{
    return resolveMessage(MessageKey::Protocol);
}

std::string AppLocalizations::protocolParam() const
{
    return resolveMessage(MessageKey::ProtocolParam);
}

std::string AppLocalizations::protocolVersion() const
{
    return resolveMessage(MessageKey::ProtocolVersion);
}

// The provider comes first and the profiles that use it second. Both are string views, so
// exchanging them compiles.
std::string AppLocalizations::providerInUse(std::string_view provider,
                                            std::string_view profiles) const
{
    // The profiles are one joined string, and the parameter hides the profiles() accessor. With
    // "A" used by "X, Y" the array is {"A", "X, Y"}.
    const std::string arguments[] = {std::string(provider), std::string(profiles)};
    return resolveMessage(MessageKey::ProviderInUse, arguments);
}

std::string AppLocalizations::providerUrlTip() const
{
    return resolveMessage(MessageKey::ProviderUrlTip);
}

std::string AppLocalizations::providers() const
{
    return resolveMessage(MessageKey::Providers);
}

std::string AppLocalizations::proxies() const
{
    return resolveMessage(MessageKey::Proxies);
}

// Takes the quantity in two forms, as rulesCount and proxyGroupsCount do. Both have to come from
// one number, since the PluralCount and the displayed countText are not compared.
std::string AppLocalizations::proxiesCount(PluralCount count, std::string_view countText) const
{
    // count.text() stays in first place even if a message displays the second argument alone.
    // Dropping it would move countText to another position.
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::ProxiesCount, arguments, &count);
}

// Builds a label from one proxy's name and a number. Whether count includes that first proxy
// cannot be seen from this body, so keep to the convention of the message and the existing
// callers.
std::string AppLocalizations::proxiesProfileLabel(std::string_view firstProxy,
                                                  std::int64_t count) const
{
    // A name "Tokyo" and a count of 3 give {"Tokyo", "3"}. The integer is converted because the
    // array holds strings throughout.
    const std::string arguments[] = {std::string(firstProxy), std::to_string(count)};
    return resolveMessage(MessageKey::ProxiesProfileLabel, arguments);
}

// The names are joined by the caller. Use this when proxies were removed without others taking
// their place; proxiesReplacedTip handles both lists.
std::string AppLocalizations::proxiesRemovedTip(std::string_view names) const
{
    const std::string arguments[] = {std::string(names)};
    return resolveMessage(MessageKey::ProxiesRemovedTip, arguments);
}

// The deleted names come first and the added names second, which is easy to reverse because the
// types are the same.
std::string AppLocalizations::proxiesReplacedTip(std::string_view deletedNames,
                                                 std::string_view addedNames) const
{
    // Removing "A" and adding "B, C" gives {"A", "B, C"}. If one of the lists is empty, the
    // message still has both arguments, one of them empty.
    const std::string arguments[] = {std::string(deletedNames), std::string(addedNames)};
    return resolveMessage(MessageKey::ProxiesReplacedTip, arguments);
}

std::string AppLocalizations::proxyChains() const
{
    return resolveMessage(MessageKey::ProxyChains);
}

std::string AppLocalizations::proxyGroup() const
{
    return resolveMessage(MessageKey::ProxyGroup);
}

std::string AppLocalizations::proxyGroupEmpty() const
{
    return resolveMessage(MessageKey::ProxyGroupEmpty);
}

// Lists the groups that refer to the one in question. The group in use itself is not passed, so
// the message cannot name it.
std::string AppLocalizations::proxyGroupInUse(std::string_view groups) const
{
    const std::string arguments[] = {std::string(groups)};
    return resolveMessage(MessageKey::ProxyGroupInUse, arguments);
}

std::string AppLocalizations::proxyGroupsAfterStart() const
{
    return resolveMessage(MessageKey::ProxyGroupsAfterStart);
}

// Despite the similar name this is not groupCount: it takes a second, ready-made rendering of the
// number and resolves another key.
std::string AppLocalizations::proxyGroupsCount(PluralCount count, std::string_view countText) const
{
    const std::string arguments[] = {count.text(), std::string(countText)};
    // Both arguments go in the array and the PluralCount goes separately, so countText can be
    // shortened for display without changing the value that the pointer conveys.
    return resolveMessage(MessageKey::ProxyGroupsCount, arguments, &count);
}

std::string AppLocalizations::proxyProviders() const
{
    return resolveMessage(MessageKey::ProxyProviders);
}

std::string AppLocalizations::proxyServerNameserverDesc() const
{
    return resolveMessage(MessageKey::ProxyServerNameserverDesc);
}

// Two descriptions have long, similar names: proxyServerNameserverDesc and this one with Policy in
// it. They describe different settings.
std::string AppLocalizations::proxyServerNameserverPolicyDesc() const
{
    return resolveMessage(MessageKey::ProxyServerNameserverPolicyDesc);
}

std::string AppLocalizations::proxyType() const
{
    return resolveMessage(MessageKey::ProxyType);
}

std::string AppLocalizations::pruneCache() const
{
    return resolveMessage(MessageKey::PruneCache);
}

std::string AppLocalizations::publicKey() const
{
    return resolveMessage(MessageKey::PublicKey);
}

std::string AppLocalizations::pureBlack() const
{
    return resolveMessage(MessageKey::PureBlack);
}

std::string AppLocalizations::pureBlackMode() const
{
    return resolveMessage(MessageKey::PureBlackMode);
}

std::string AppLocalizations::qrcode() const
{
    return resolveMessage(MessageKey::Qrcode);
}

std::string AppLocalizations::qrcodeDesc() const
{
    return resolveMessage(MessageKey::QrcodeDesc);
}

// Gives no length or limit. The caller finds out that the content is too long and shows this
// instead of a code.
std::string AppLocalizations::qrcodeTooLongTip() const
{
    return resolveMessage(MessageKey::QrcodeTooLongTip);
}

std::string AppLocalizations::quickActions() const
{
    return resolveMessage(MessageKey::QuickActions);
}

std::string AppLocalizations::quickEdit() const
{
    return resolveMessage(MessageKey::QuickEdit);
}

std::string AppLocalizations::recentRequests() const
{
    return resolveMessage(MessageKey::RecentRequests);
}

std::string AppLocalizations::recommendedIcons() const
{
    return resolveMessage(MessageKey::RecommendedIcons);
}

std::string AppLocalizations::recordType() const
{
    return resolveMessage(MessageKey::RecordType);
}

std::string AppLocalizations::redirPort() const
{
    return resolveMessage(MessageKey::RedirPort);
}

std::string AppLocalizations::redo() const
{
    return resolveMessage(MessageKey::Redo);
}

std::string AppLocalizations::regenerateCertificate() const
{
    return resolveMessage(MessageKey::RegenerateCertificate);
}

// Warns before certificates are regenerated. It is text only, so the confirmation has to be
// enforced by the caller.
std::string AppLocalizations::regenerateCertificateTip() const
{
    return resolveMessage(MessageKey::RegenerateCertificateTip);
}

std::string AppLocalizations::regex() const
{
    return resolveMessage(MessageKey::Regex);
}

std::string AppLocalizations::releaseMemory() const
{
    return resolveMessage(MessageKey::ReleaseMemory);
}

// Takes no reason for the failure. Success has two wordings, memoryReleased and
// memoryReleasedSize, while failure has this one.
std::string AppLocalizations::releaseMemoryFailed() const
{
    return resolveMessage(MessageKey::ReleaseMemoryFailed);
}

std::string AppLocalizations::remote() const
{
    return resolveMessage(MessageKey::Remote);
}

std::string AppLocalizations::remoteDestination() const
{
    return resolveMessage(MessageKey::RemoteDestination);
}

std::string AppLocalizations::remoteDnsResolve() const
{
    return resolveMessage(MessageKey::RemoteDnsResolve);
}

// Returns a label. Inside the class it hides the C library's remove, which a member would have to
// call as std::remove.
std::string AppLocalizations::remove() const
{
    return resolveMessage(MessageKey::Remove);
}

// Like remove, this hides a C library function of the same name within the class; std::rename
// would be needed to reach it.
std::string AppLocalizations::rename() const
{
    return resolveMessage(MessageKey::Rename);
}

std::string AppLocalizations::replace() const
{
    return resolveMessage(MessageKey::Replace);
}

std::string AppLocalizations::replaceAll() const
{
    return resolveMessage(MessageKey::ReplaceAll);
}

std::string AppLocalizations::request() const
{
    return resolveMessage(MessageKey::Request);
}

std::string AppLocalizations::requestBody() const
{
    return resolveMessage(MessageKey::RequestBody);
}

std::string AppLocalizations::requestHeaders() const
{
    return resolveMessage(MessageKey::RequestHeaders);
}

std::string AppLocalizations::requests() const
{
    return resolveMessage(MessageKey::Requests);
}

std::string AppLocalizations::requestsAndUpdates() const
{
    return resolveMessage(MessageKey::RequestsAndUpdates);
}

std::string AppLocalizations::required() const
{
    return resolveMessage(MessageKey::Required);
}

std::string AppLocalizations::reset() const
{
    return resolveMessage(MessageKey::Reset);
}

// resetPageChangesTip and resetTip are separate warnings. The names suggest a narrower and a wider
// reset, so check which action the caller performs before using one for the other.
std::string AppLocalizations::resetPageChangesTip() const
{
    return resolveMessage(MessageKey::ResetPageChangesTip);
}

std::string AppLocalizations::resetTip() const
{
    return resolveMessage(MessageKey::ResetTip);
}

std::string AppLocalizations::resourceUpdateInterval() const
{
    return resolveMessage(MessageKey::ResourceUpdateInterval);
}

std::string AppLocalizations::resourceUpdateIntervalTip() const
{
    return resolveMessage(MessageKey::ResourceUpdateIntervalTip);
}

std::string AppLocalizations::resources() const
{
    return resolveMessage(MessageKey::Resources);
}

std::string AppLocalizations::respectRules() const
{
    return resolveMessage(MessageKey::RespectRules);
}

std::string AppLocalizations::respectRulesDesc() const
{
    return resolveMessage(MessageKey::RespectRulesDesc);
}

std::string AppLocalizations::response() const
{
    return resolveMessage(MessageKey::Response);
}

std::string AppLocalizations::responseBody() const
{
    return resolveMessage(MessageKey::ResponseBody);
}

std::string AppLocalizations::responseCode() const
{
    return resolveMessage(MessageKey::ResponseCode);
}

std::string AppLocalizations::responseHeaders() const
{
    return resolveMessage(MessageKey::ResponseHeaders);
}

std::string AppLocalizations::restart() const
{
    return resolveMessage(MessageKey::Restart);
}

std::string AppLocalizations::restartCoreTip() const
{
    return resolveMessage(MessageKey::RestartCoreTip);
}

std::string AppLocalizations::restore() const
{
    return resolveMessage(MessageKey::Restore);
}

// The choices of restoring all data or the configuration alone are labels here. The choice itself
// is held and applied by the caller.
std::string AppLocalizations::restoreAllData() const
{
    return resolveMessage(MessageKey::RestoreAllData);
}

std::string AppLocalizations::restoreOnlyConfig() const
{
    return resolveMessage(MessageKey::RestoreOnlyConfig);
}

// The heading for the strategy, with restoreStrategyCompatible and restoreStrategyOverride as its
// two choices, which are resolved separately.
std::string AppLocalizations::restoreStrategy() const
{
    return resolveMessage(MessageKey::RestoreStrategy);
}

std::string AppLocalizations::restoreStrategyCompatible() const
{
    return resolveMessage(MessageKey::RestoreStrategyCompatible);
}

std::string AppLocalizations::restoreStrategyOverride() const
{
    return resolveMessage(MessageKey::RestoreStrategyOverride);
}

std::string AppLocalizations::restoreSuccess() const
{
    return resolveMessage(MessageKey::RestoreSuccess);
}

std::string AppLocalizations::result() const
{
    return resolveMessage(MessageKey::Result);
}

std::string AppLocalizations::retry() const
{
    return resolveMessage(MessageKey::Retry);
}

std::string AppLocalizations::root() const
{
    return resolveMessage(MessageKey::Root);
}

std::string AppLocalizations::routeAddress() const
{
    return resolveMessage(MessageKey::RouteAddress);
}

std::string AppLocalizations::routeExcludeAddress() const
{
    return resolveMessage(MessageKey::RouteExcludeAddress);
}

std::string AppLocalizations::routingMark() const
{
    return resolveMessage(MessageKey::RoutingMark);
}

std::string AppLocalizations::ru() const
{
    return resolveMessage(MessageKey::Ru);
}

std::string AppLocalizations::rule() const
{
    return resolveMessage(MessageKey::Rule);
}

// First of a run of descriptions with one accessor per rule type. There is no lookup from a rule
// type to its text here, so a new type needs a key, an accessor and an entry wherever the caller
// makes that choice.
std::string AppLocalizations::ruleActionAndDesc() const
{
    return resolveMessage(MessageKey::RuleActionAndDesc);
}

std::string AppLocalizations::ruleActionDomainDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainDesc);
}

std::string AppLocalizations::ruleActionDomainKeywordDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainKeywordDesc);
}

std::string AppLocalizations::ruleActionDomainRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainRegexDesc);
}

std::string AppLocalizations::ruleActionDomainSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainSuffixDesc);
}

std::string AppLocalizations::ruleActionDomainWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionDomainWildcardDesc);
}

std::string AppLocalizations::ruleActionDscpDesc() const
{
    return resolveMessage(MessageKey::RuleActionDscpDesc);
}

std::string AppLocalizations::ruleActionDstPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionDstPortDesc);
}

std::string AppLocalizations::ruleActionGeoipDesc() const
{
    return resolveMessage(MessageKey::RuleActionGeoipDesc);
}

std::string AppLocalizations::ruleActionGeositeDesc() const
{
    return resolveMessage(MessageKey::RuleActionGeositeDesc);
}

std::string AppLocalizations::ruleActionInNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionInNameDesc);
}

std::string AppLocalizations::ruleActionInPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionInPortDesc);
}

std::string AppLocalizations::ruleActionInTypeDesc() const
{
    return resolveMessage(MessageKey::RuleActionInTypeDesc);
}

std::string AppLocalizations::ruleActionInUserDesc() const
{
    return resolveMessage(MessageKey::RuleActionInUserDesc);
}

std::string AppLocalizations::ruleActionIpAsnDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpAsnDesc);
}

// The IPv6 and the general CIDR descriptions differ by a single digit in the name. Both exist as
// keys, so a slip between them compiles.
std::string AppLocalizations::ruleActionIpCidr6Desc() const
{
    return resolveMessage(MessageKey::RuleActionIpCidr6Desc);
}

std::string AppLocalizations::ruleActionIpCidrDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpCidrDesc);
}

std::string AppLocalizations::ruleActionIpSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionIpSuffixDesc);
}

std::string AppLocalizations::ruleActionMatchDesc() const
{
    return resolveMessage(MessageKey::RuleActionMatchDesc);
}

std::string AppLocalizations::ruleActionNetworkDesc() const
{
    return resolveMessage(MessageKey::RuleActionNetworkDesc);
}

std::string AppLocalizations::ruleActionNotDesc() const
{
    return resolveMessage(MessageKey::RuleActionNotDesc);
}

std::string AppLocalizations::ruleActionOrDesc() const
{
    return resolveMessage(MessageKey::RuleActionOrDesc);
}

std::string AppLocalizations::ruleActionProcessNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameDesc);
}

// Process name and process path each come in a plain, a regex and a wildcard variant, and each
// variant has a text of its own and not a shared one with a suffix.
std::string AppLocalizations::ruleActionProcessNameRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameRegexDesc);
}

std::string AppLocalizations::ruleActionProcessNameWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessNameWildcardDesc);
}

std::string AppLocalizations::ruleActionProcessPathDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathDesc);
}

std::string AppLocalizations::ruleActionProcessPathRegexDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathRegexDesc);
}

std::string AppLocalizations::ruleActionProcessPathWildcardDesc() const
{
    return resolveMessage(MessageKey::RuleActionProcessPathWildcardDesc);
}

std::string AppLocalizations::ruleActionRematchNameDesc() const
{
    return resolveMessage(MessageKey::RuleActionRematchNameDesc);
}

std::string AppLocalizations::ruleActionRuleSetDesc() const
{
    return resolveMessage(MessageKey::RuleActionRuleSetDesc);
}

// The Src… descriptions mirror the ones without Src, such as ruleActionGeoipDesc. They are
// separate texts, so a correction in one has to be carried over to its counterpart.
std::string AppLocalizations::ruleActionSrcGeoipDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcGeoipDesc);
}

std::string AppLocalizations::ruleActionSrcIpAsnDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpAsnDesc);
}

std::string AppLocalizations::ruleActionSrcIpCidrDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpCidrDesc);
}

std::string AppLocalizations::ruleActionSrcIpSuffixDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcIpSuffixDesc);
}

std::string AppLocalizations::ruleActionSrcPortDesc() const
{
    return resolveMessage(MessageKey::RuleActionSrcPortDesc);
}

std::string AppLocalizations::ruleActionSubRuleDesc() const
{
    return resolveMessage(MessageKey::RuleActionSubRuleDesc);
}

std::string AppLocalizations::ruleActionUidDesc() const
{
    return resolveMessage(MessageKey::RuleActionUidDesc);
}

std::string AppLocalizations::ruleEmpty() const
{
    return resolveMessage(MessageKey::RuleEmpty);
}

std::string AppLocalizations::ruleListInvalid() const
{
    return resolveMessage(MessageKey::RuleListInvalid);
}

// The rulePreset… accessors give the presets' display texts. The rules themselves are defined
// elsewhere, so renaming a text here does not alter what a preset does.
std::string AppLocalizations::rulePresetBittorrentDirect() const
{
    return resolveMessage(MessageKey::RulePresetBittorrentDirect);
}

std::string AppLocalizations::rulePresetBlockDot() const
{
    return resolveMessage(MessageKey::RulePresetBlockDot);
}

std::string AppLocalizations::rulePresetBlockLoopback() const
{
    return resolveMessage(MessageKey::RulePresetBlockLoopback);
}

std::string AppLocalizations::rulePresetBlockQuic() const
{
    return resolveMessage(MessageKey::RulePresetBlockQuic);
}

std::string AppLocalizations::rulePresetBlockStun() const
{
    return resolveMessage(MessageKey::RulePresetBlockStun);
}

std::string AppLocalizations::rulePresetLanDirect() const
{
    return resolveMessage(MessageKey::RulePresetLanDirect);
}

std::string AppLocalizations::rulePresetSystemServicesDirect() const
{
    return resolveMessage(MessageKey::RulePresetSystemServicesDirect);
}

std::string AppLocalizations::ruleProviders() const
{
    return resolveMessage(MessageKey::RuleProviders);
}

std::string AppLocalizations::ruleSet() const
{
    return resolveMessage(MessageKey::RuleSet);
}

// Empty, invalid and mixed rule sets have separate tips without the set's name. invalidRuleSet is
// the accessor that quotes a name.
std::string AppLocalizations::ruleSetEmptyTip() const
{
    return resolveMessage(MessageKey::RuleSetEmptyTip);
}

std::string AppLocalizations::ruleSetInvalidTip() const
{
    return resolveMessage(MessageKey::RuleSetInvalidTip);
}

std::string AppLocalizations::ruleSetMixedTip() const
{
    return resolveMessage(MessageKey::RuleSetMixedTip);
}

std::string AppLocalizations::ruleTarget() const
{
    return resolveMessage(MessageKey::RuleTarget);
}

std::string AppLocalizations::ruleTextInvalid() const
{
    return resolveMessage(MessageKey::RuleTextInvalid);
}

std::string AppLocalizations::rules() const
{
    return resolveMessage(MessageKey::Rules);
}

// Both forms of the number must describe the same rules: count for its text and the plural
// pointer, countText for the caller's display form.
std::string AppLocalizations::rulesCount(PluralCount count, std::string_view countText) const
{
    // For 15000 rules, with a text() of "15000" and a countText of "15K", the array is {"15000",
    // "15K"}. The order matches proxiesCount, so the related messages receive their arguments in
    // the same way.
    const std::string arguments[] = {count.text(), std::string(countText)};
    return resolveMessage(MessageKey::RulesCount, arguments, &count);
}

std::string AppLocalizations::runTime() const
{
    return resolveMessage(MessageKey::RunTime);
}

std::string AppLocalizations::running() const
{
    return resolveMessage(MessageKey::Running);
}

std::string AppLocalizations::runtimeConfig() const
{
    return resolveMessage(MessageKey::RuntimeConfig);
}

std::string AppLocalizations::safeMode() const
{
    return resolveMessage(MessageKey::SafeMode);
}

// Takes the application's name for the title, while safeMode is the bare term without an argument.
std::string AppLocalizations::safeModeAppTitle(std::string_view appName) const
{
    const std::string arguments[] = {std::string(appName)};
    return resolveMessage(MessageKey::SafeModeAppTitle, arguments);
}

std::string AppLocalizations::saturation() const
{
    return resolveMessage(MessageKey::Saturation);
}

std::string AppLocalizations::save() const
{
    return resolveMessage(MessageKey::Save);
}

std::string AppLocalizations::saveChanges() const
{
    return resolveMessage(MessageKey::SaveChanges);
}

std::string AppLocalizations::script() const
{
    return resolveMessage(MessageKey::Script);
}

std::string AppLocalizations::scriptModeDesc() const
{
    return resolveMessage(MessageKey::ScriptModeDesc);
}

std::string AppLocalizations::scrollToSelected() const
{
    return resolveMessage(MessageKey::ScrollToSelected);
}

std::string AppLocalizations::search() const
{
    return resolveMessage(MessageKey::Search);
}

// The unit's label on its own. secondsCount takes the number and is the one to use for a complete
// phrase.
std::string AppLocalizations::seconds() const
{
    return resolveMessage(MessageKey::Seconds);
}

// States a duration and not a point in the past, unlike minutesAgo and its relatives, but it uses
// the same mechanism for the count.
std::string AppLocalizations::secondsCount(PluralCount seconds) const
{
    // The seconds parameter hides the seconds() accessor here, so text() is called on the
    // PluralCount.
    const std::string arguments[] = {seconds.text()};
    return resolveMessage(MessageKey::SecondsCount, arguments, &seconds);
}

std::string AppLocalizations::secretKey() const
{
    return resolveMessage(MessageKey::SecretKey);
}

// An integer without plural information: the resolver gets the digits and nothing else to choose
// the wording by.
std::string AppLocalizations::sectionsInEffect(std::int64_t count) const
{
    const std::string arguments[] = {std::to_string(count)};
    return resolveMessage(MessageKey::SectionsInEffect, arguments);
}

std::string AppLocalizations::select() const
{
    return resolveMessage(MessageKey::Select);
}

std::string AppLocalizations::selectAll() const
{
    return resolveMessage(MessageKey::SelectAll);
}

// selectRuleSet and selectSplitStrategy are prompts with fixed text. They do not return or store
// the user's selection.
std::string AppLocalizations::selectRuleSet() const
{
    return resolveMessage(MessageKey::SelectRuleSet);
}

std::string AppLocalizations::selectSplitStrategy() const
{
    return resolveMessage(MessageKey::SelectSplitStrategy);
}

std::string AppLocalizations::send() const
{
    return resolveMessage(MessageKey::Send);
}

std::string AppLocalizations::sendFromPhone() const
{
    return resolveMessage(MessageKey::SendFromPhone);
}

std::string AppLocalizations::sendFromPhoneConfirmTitle() const
{
    return resolveMessage(MessageKey::SendFromPhoneConfirmTitle);
}

std::string AppLocalizations::sendFromPhoneNoNetwork() const
{
    return resolveMessage(MessageKey::SendFromPhoneNoNetwork);
}

// The hint, sent and title texts of the phone page are three keys. Whoever builds that page must
// fetch them in the desired language beforehand, as this class returns plain strings.
std::string AppLocalizations::sendFromPhonePageHint() const
{
    return resolveMessage(MessageKey::SendFromPhonePageHint);
}

std::string AppLocalizations::sendFromPhonePageSent() const
{
    return resolveMessage(MessageKey::SendFromPhonePageSent);
}

std::string AppLocalizations::sendFromPhonePageTitle() const
{
    return resolveMessage(MessageKey::SendFromPhonePageTitle);
}

std::string AppLocalizations::sendFromPhonePermissionDenied() const
{
    return resolveMessage(MessageKey::SendFromPhonePermissionDenied);
}

std::string AppLocalizations::sendFromPhoneTip() const
{
    return resolveMessage(MessageKey::SendFromPhoneTip);
}

std::string AppLocalizations::server() const
{
    return resolveMessage(MessageKey::Server);
}

// Counts the services with a problem. A count of zero is not redirected to serviceAllAvailable, so
// the caller has to make that choice.
std::string AppLocalizations::serviceAbnormalCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    // &count gives the resolver the quantity behind the text in the array. The other service…
    // accessors have no argument and no such pointer.
    return resolveMessage(MessageKey::ServiceAbnormalCount, arguments, &count);
}

std::string AppLocalizations::serviceAllAvailable() const
{
    return resolveMessage(MessageKey::ServiceAllAvailable);
}

// The service… texts for single results, such as available, blocked, failed or restricted, are
// chosen by the caller from its check. No status value is accepted here.
std::string AppLocalizations::serviceAvailable() const
{
    return resolveMessage(MessageKey::ServiceAvailable);
}

std::string AppLocalizations::serviceBlocked() const
{
    return resolveMessage(MessageKey::ServiceBlocked);
}

std::string AppLocalizations::serviceCheckAll() const
{
    return resolveMessage(MessageKey::ServiceCheckAll);
}

std::string AppLocalizations::serviceComingSoon() const
{
    return resolveMessage(MessageKey::ServiceComingSoon);
}

std::string AppLocalizations::serviceDisallowedIsp() const
{
    return resolveMessage(MessageKey::ServiceDisallowedIsp);
}

std::string AppLocalizations::serviceFailed() const
{
    return resolveMessage(MessageKey::ServiceFailed);
}

std::string AppLocalizations::serviceManage() const
{
    return resolveMessage(MessageKey::ServiceManage);
}

std::string AppLocalizations::serviceOriginalsOnly() const
{
    return resolveMessage(MessageKey::ServiceOriginalsOnly);
}

std::string AppLocalizations::servicePending() const
{
    return resolveMessage(MessageKey::ServicePending);
}

std::string AppLocalizations::serviceRestricted() const
{
    return resolveMessage(MessageKey::ServiceRestricted);
}

std::string AppLocalizations::serviceShownOnDashboard() const
{
    return resolveMessage(MessageKey::ServiceShownOnDashboard);
}

std::string AppLocalizations::serviceStatus() const
{
    return resolveMessage(MessageKey::ServiceStatus);
}

std::string AppLocalizations::serviceUnavailable() const
{
    return resolveMessage(MessageKey::ServiceUnavailable);
}

std::string AppLocalizations::serviceUnsupportedRegion() const
{
    return resolveMessage(MessageKey::ServiceUnsupportedRegion);
}

std::string AppLocalizations::settingEntries() const
{
    return resolveMessage(MessageKey::SettingEntries);
}

std::string AppLocalizations::settings() const
{
    return resolveMessage(MessageKey::Settings);
}

// The PluralCount provides both the displayed number and the plural information, as in itemsCount,
// so one parameter is enough.
std::string AppLocalizations::settingsCount(PluralCount count) const
{
    const std::string arguments[] = {count.text()};
    return resolveMessage(MessageKey::SettingsCount, arguments, &count);
}

// Quotes the link that could not be read. shareLinksInvalid is the version without an argument,
// for when no single link is to be singled out.
std::string AppLocalizations::shareLinkUnreadable(std::string_view link) const
{
    // The link is copied in full and hides the link() accessor in this body. Its length is not
    // limited, so shorten it before the call if space is tight.
    const std::string arguments[] = {std::string(link)};
    return resolveMessage(MessageKey::ShareLinkUnreadable, arguments);
}

std::string AppLocalizations::shareLinksInvalid() const
{
    return resolveMessage(MessageKey::ShareLinksInvalid);
}

std::string AppLocalizations::shareQrcodeTip() const
{
    return resolveMessage(MessageKey::ShareQrcodeTip);
}

std::string AppLocalizations::show() const
{
    return resolveMessage(MessageKey::Show);
}

std::string AppLocalizations::showLess() const
{
    return resolveMessage(MessageKey::ShowLess);
}

std::string AppLocalizations::showMore() const
{
    return resolveMessage(MessageKey::ShowMore);
}

std::string AppLocalizations::showNotificationStopAction() const
{
    return resolveMessage(MessageKey::ShowNotificationStopAction);
}

std::string AppLocalizations::showPassword() const
{
    return resolveMessage(MessageKey::ShowPassword);
}

std::string AppLocalizations::sidebar() const
{
    return resolveMessage(MessageKey::Sidebar);
}

std::string AppLocalizations::silentLaunch() const
{
    return resolveMessage(MessageKey::SilentLaunch);
}

std::string AppLocalizations::singleImport() const
{
    return resolveMessage(MessageKey::SingleImport);
}

std::string AppLocalizations::singleShareLinkOnly() const
{
    return resolveMessage(MessageKey::SingleShareLinkOnly);
}

// Says that the labelled field takes one value. Like emptyTip and portTip it expects a label that
// is already localized.
std::string AppLocalizations::singleValueTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::SingleValueTip, arguments);
}

std::string AppLocalizations::size() const
{
    return resolveMessage(MessageKey::Size);
}

// skipCertVerify and skipServerCertVerify are different keys for different options, although the
// names differ by one word.
std::string AppLocalizations::skipCertVerify() const
{
    return resolveMessage(MessageKey::SkipCertVerify);
}

std::string AppLocalizations::skipDomain() const
{
    return resolveMessage(MessageKey::SkipDomain);
}

std::string AppLocalizations::skipDstAddress() const
{
    return resolveMessage(MessageKey::SkipDstAddress);
}

std::string AppLocalizations::skipServerCertVerify() const
{
    return resolveMessage(MessageKey::SkipServerCertVerify);
}

std::string AppLocalizations::skipSrcAddress() const
{
    return resolveMessage(MessageKey::SkipSrcAddress);
}

std::string AppLocalizations::slide() const
{
    return resolveMessage(MessageKey::Slide);
}

std::string AppLocalizations::sliders() const
{
    return resolveMessage(MessageKey::Sliders);
}

std::string AppLocalizations::sniffProtocols() const
{
    return resolveMessage(MessageKey::SniffProtocols);
}

std::string AppLocalizations::sniffer() const
{
    return resolveMessage(MessageKey::Sniffer);
}

std::string AppLocalizations::socksPort() const
{
    return resolveMessage(MessageKey::SocksPort);
}

std::string AppLocalizations::softStyle() const
{
    return resolveMessage(MessageKey::SoftStyle);
}

std::string AppLocalizations::sort() const
{
    return resolveMessage(MessageKey::Sort);
}

std::string AppLocalizations::source() const
{
    return resolveMessage(MessageKey::Source);
}

std::string AppLocalizations::sourceIp() const
{
    return resolveMessage(MessageKey::SourceIp);
}

std::string AppLocalizations::specialProxy() const
{
    return resolveMessage(MessageKey::SpecialProxy);
}

std::string AppLocalizations::specialRules() const
{
    return resolveMessage(MessageKey::SpecialRules);
}

std::string AppLocalizations::spectrum() const
{
    return resolveMessage(MessageKey::Spectrum);
}

std::string AppLocalizations::speedStatistics() const
{
    return resolveMessage(MessageKey::SpeedStatistics);
}

std::string AppLocalizations::splitStrategy() const
{
    return resolveMessage(MessageKey::SplitStrategy);
}

std::string AppLocalizations::splitStrategyNotEmpty() const
{
    return resolveMessage(MessageKey::SplitStrategyNotEmpty);
}

std::string AppLocalizations::ssidsEmpty() const
{
    return resolveMessage(MessageKey::SsidsEmpty);
}

std::string AppLocalizations::stackMode() const
{
    return resolveMessage(MessageKey::StackMode);
}

std::string AppLocalizations::stackTrace() const
{
    return resolveMessage(MessageKey::StackTrace);
}

std::string AppLocalizations::standard() const
{
    return resolveMessage(MessageKey::Standard);
}

std::string AppLocalizations::standardModeDesc() const
{
    return resolveMessage(MessageKey::StandardModeDesc);
}

std::string AppLocalizations::start() const
{
    return resolveMessage(MessageKey::Start);
}

std::string AppLocalizations::startFromScratch() const
{
    return resolveMessage(MessageKey::StartFromScratch);
}

std::string AppLocalizations::startVpn() const
{
    return resolveMessage(MessageKey::StartVpn);
}

std::string AppLocalizations::startupAndBackground() const
{
    return resolveMessage(MessageKey::StartupAndBackground);
}

// status and statusDesc return a fixed label and its description. The current status is not part
// of either.
std::string AppLocalizations::status() const
{
    return resolveMessage(MessageKey::Status);
}

std::string AppLocalizations::statusDesc() const
{
    return resolveMessage(MessageKey::StatusDesc);
}

std::string AppLocalizations::stop() const
{
    return resolveMessage(MessageKey::Stop);
}

// Warning text for ending a running download. Calling it does not stop the download.
std::string AppLocalizations::stopUpdateDownloadTip() const
{
    return resolveMessage(MessageKey::StopUpdateDownloadTip);
}

std::string AppLocalizations::stopVpn() const
{
    return resolveMessage(MessageKey::StopVpn);
}

std::string AppLocalizations::strategy() const
{
    return resolveMessage(MessageKey::Strategy);
}

std::string AppLocalizations::strictRoute() const
{
    return resolveMessage(MessageKey::StrictRoute);
}

std::string AppLocalizations::strictRouteDesc() const
{
    return resolveMessage(MessageKey::StrictRouteDesc);
}

std::string AppLocalizations::style() const
{
    return resolveMessage(MessageKey::Style);
}

std::string AppLocalizations::submit() const
{
    return resolveMessage(MessageKey::Submit);
}

std::string AppLocalizations::subscriptionInfo() const
{
    return resolveMessage(MessageKey::SubscriptionInfo);
}

std::string AppLocalizations::sudoPasswordTitle() const
{
    return resolveMessage(MessageKey::SudoPasswordTitle);
}

std::string AppLocalizations::suspended() const
{
    return resolveMessage(MessageKey::Suspended);
}

std::string AppLocalizations::switchProfile() const
{
    return resolveMessage(MessageKey::SwitchProfile);
}

std::string AppLocalizations::sync() const
{
    return resolveMessage(MessageKey::Sync);
}

// Inside the class this hides the C library's system function. Where a parameter is itself called
// system, as in mitmModuleSystemTip, that parameter hides this accessor in turn.
std::string AppLocalizations::system() const
{
    return resolveMessage(MessageKey::System);
}

std::string AppLocalizations::systemApp() const
{
    return resolveMessage(MessageKey::SystemApp);
}

std::string AppLocalizations::systemProxy() const
{
    return resolveMessage(MessageKey::SystemProxy);
}

std::string AppLocalizations::tab() const
{
    return resolveMessage(MessageKey::Tab);
}

std::string AppLocalizations::tabAnimation() const
{
    return resolveMessage(MessageKey::TabAnimation);
}

std::string AppLocalizations::tapIconToRetry() const
{
    return resolveMessage(MessageKey::TapIconToRetry);
}

std::string AppLocalizations::tapToAuthorize() const
{
    return resolveMessage(MessageKey::TapToAuthorize);
}

std::string AppLocalizations::target() const
{
    return resolveMessage(MessageKey::Target);
}

std::string AppLocalizations::tcpConcurrent() const
{
    return resolveMessage(MessageKey::TcpConcurrent);
}

std::string AppLocalizations::testInterval() const
{
    return resolveMessage(MessageKey::TestInterval);
}

std::string AppLocalizations::testUrl() const
{
    return resolveMessage(MessageKey::TestUrl);
}

std::string AppLocalizations::testWhenUsed() const
{
    return resolveMessage(MessageKey::TestWhenUsed);
}

std::string AppLocalizations::textScale() const
{
    return resolveMessage(MessageKey::TextScale);
}

std::string AppLocalizations::textScalePreview() const
{
    return resolveMessage(MessageKey::TextScalePreview);
}

std::string AppLocalizations::theme() const
{
    return resolveMessage(MessageKey::Theme);
}

std::string AppLocalizations::themeColor() const
{
    return resolveMessage(MessageKey::ThemeColor);
}

std::string AppLocalizations::themeMode() const
{
    return resolveMessage(MessageKey::ThemeMode);
}

std::string AppLocalizations::tight() const
{
    return resolveMessage(MessageKey::Tight);
}

// A label that hides the C library's time within the class. It returns a word and not the current
// time.
std::string AppLocalizations::time() const
{
    return resolveMessage(MessageKey::Time);
}

std::string AppLocalizations::timeToFirstByte() const
{
    return resolveMessage(MessageKey::TimeToFirstByte);
}

std::string AppLocalizations::timeout() const
{
    return resolveMessage(MessageKey::Timeout);
}

std::string AppLocalizations::tintedStyle() const
{
    return resolveMessage(MessageKey::TintedStyle);
}

std::string AppLocalizations::tip() const
{
    return resolveMessage(MessageKey::Tip);
}

std::string AppLocalizations::toggle() const
{
    return resolveMessage(MessageKey::Toggle);
}

std::string AppLocalizations::tolerance() const
{
    return resolveMessage(MessageKey::Tolerance);
}

std::string AppLocalizations::tools() const
{
    return resolveMessage(MessageKey::Tools);
}

std::string AppLocalizations::torch() const
{
    return resolveMessage(MessageKey::Torch);
}

std::string AppLocalizations::total() const
{
    return resolveMessage(MessageKey::Total);
}

// totalDownload, totalTraffic and totalUpload are labels without amounts. trafficTotal, with the
// words reversed, is the accessor that takes one.
std::string AppLocalizations::totalDownload() const
{
    return resolveMessage(MessageKey::TotalDownload);
}

std::string AppLocalizations::totalTraffic() const
{
    return resolveMessage(MessageKey::TotalTraffic);
}

std::string AppLocalizations::totalUpload() const
{
    return resolveMessage(MessageKey::TotalUpload);
}

std::string AppLocalizations::tproxyPort() const
{
    return resolveMessage(MessageKey::TproxyPort);
}

std::string AppLocalizations::traffic() const
{
    return resolveMessage(MessageKey::Traffic);
}

// The rate is finished text with its unit, for example "3.2 MB/s". Finding the highest value and
// formatting it are done before the call.
std::string AppLocalizations::trafficPeak(std::string_view rate) const
{
    const std::string arguments[] = {std::string(rate)};
    return resolveMessage(MessageKey::TrafficPeak, arguments);
}

// Easily confused with totalTraffic, but the signatures differ: this one needs an amount, so a
// mistaken call does not compile.
std::string AppLocalizations::trafficTotal(std::string_view amount) const
{
    // With "1.5 GB" the array is {"1.5 GB"}. Passing a bare number of bytes as text would show it
    // without a unit.
    const std::string arguments[] = {std::string(amount)};
    return resolveMessage(MessageKey::TrafficTotal, arguments);
}

std::string AppLocalizations::trafficUsage() const
{
    return resolveMessage(MessageKey::TrafficUsage);
}

std::string AppLocalizations::transport() const
{
    return resolveMessage(MessageKey::Transport);
}

// The transport's name is the variable part, so one message serves several transports. The name is
// inserted as given, without a change of case.
std::string AppLocalizations::transportHeaders(std::string_view transport) const
{
    // Here transport is the parameter, which hides the transport() accessor and its translated
    // label.
    const std::string arguments[] = {std::string(transport)};
    return resolveMessage(MessageKey::TransportHeaders, arguments);
}

std::string AppLocalizations::trustCertificate() const
{
    return resolveMessage(MessageKey::TrustCertificate);
}

std::string AppLocalizations::tun() const
{
    return resolveMessage(MessageKey::Tun);
}

std::string AppLocalizations::tunAuthorizationFailed() const
{
    return resolveMessage(MessageKey::TunAuthorizationFailed);
}

std::string AppLocalizations::tunDesc() const
{
    return resolveMessage(MessageKey::TunDesc);
}

std::string AppLocalizations::tunOverrideDesc() const
{
    return resolveMessage(MessageKey::TunOverrideDesc);
}

std::string AppLocalizations::turnOff() const
{
    return resolveMessage(MessageKey::TurnOff);
}

std::string AppLocalizations::turnOn() const
{
    return resolveMessage(MessageKey::TurnOn);
}

std::string AppLocalizations::udpRelayMode() const
{
    return resolveMessage(MessageKey::UdpRelayMode);
}

std::string AppLocalizations::udpTimeout() const
{
    return resolveMessage(MessageKey::UdpTimeout);
}

std::string AppLocalizations::udpTimeoutDesc() const
{
    return resolveMessage(MessageKey::UdpTimeoutDesc);
}

std::string AppLocalizations::ultra() const
{
    return resolveMessage(MessageKey::Ultra);
}

std::string AppLocalizations::undo() const
{
    return resolveMessage(MessageKey::Undo);
}

std::string AppLocalizations::unifiedDelay() const
{
    return resolveMessage(MessageKey::UnifiedDelay);
}

std::string AppLocalizations::unknown() const
{
    return resolveMessage(MessageKey::Unknown);
}

// The fallback for failures that fit none of the other network messages. It is never chosen
// automatically; the caller's last branch has to call it.
std::string AppLocalizations::unknownNetworkError() const
{
    return resolveMessage(MessageKey::UnknownNetworkError);
}

// maximize and unmaximize are two labels for one window control. The window's state is not known
// here, so the caller switches between them.
std::string AppLocalizations::unmaximize() const
{
    return resolveMessage(MessageKey::Unmaximize);
}

std::string AppLocalizations::unnamed() const
{
    return resolveMessage(MessageKey::Unnamed);
}

std::string AppLocalizations::unpinWindow() const
{
    return resolveMessage(MessageKey::UnpinWindow);
}

std::string AppLocalizations::update() const
{
    return resolveMessage(MessageKey::Update);
}

// Download, install and general update failures have separate texts without a reason, so the
// caller must know at which stage the update stopped.
std::string AppLocalizations::updateDownloadFailed() const
{
    return resolveMessage(MessageKey::UpdateDownloadFailed);
}

std::string AppLocalizations::updateDownloadStarted() const
{
    return resolveMessage(MessageKey::UpdateDownloadStarted);
}

std::string AppLocalizations::updateDownloadTest() const
{
    return resolveMessage(MessageKey::UpdateDownloadTest);
}

std::string AppLocalizations::updateFailed() const
{
    return resolveMessage(MessageKey::UpdateFailed);
}

std::string AppLocalizations::updateInstallFailed() const
{
    return resolveMessage(MessageKey::UpdateInstallFailed);
}

// Reports the outcome of a check made elsewhere. Showing the text does not prevent the
// installation; the caller has to do that.
std::string AppLocalizations::updateNotVerified() const
{
    return resolveMessage(MessageKey::UpdateNotVerified);
}

std::string AppLocalizations::updateReady() const
{
    return resolveMessage(MessageKey::UpdateReady);
}

std::string AppLocalizations::updateReadyTip() const
{
    return resolveMessage(MessageKey::UpdateReadyTip);
}

std::string AppLocalizations::updateRestartTip() const
{
    return resolveMessage(MessageKey::UpdateRestartTip);
}

std::string AppLocalizations::upload() const
{
    return resolveMessage(MessageKey::Upload);
}

std::string AppLocalizations::uploadBandwidth() const
{
    return resolveMessage(MessageKey::UploadBandwidth);
}

std::string AppLocalizations::url() const
{
    return resolveMessage(MessageKey::Url);
}

std::string AppLocalizations::urlRewrite() const
{
    return resolveMessage(MessageKey::UrlRewrite);
}

// The last of the …Tip accessors that take a field's label. It asks for a URL in general terms and
// does not quote the rejected input.
std::string AppLocalizations::urlTip(std::string_view label) const
{
    const std::string arguments[] = {std::string(label)};
    return resolveMessage(MessageKey::UrlTip, arguments);
}

std::string AppLocalizations::useHosts() const
{
    return resolveMessage(MessageKey::UseHosts);
}

std::string AppLocalizations::useSystemHosts() const
{
    return resolveMessage(MessageKey::UseSystemHosts);
}

std::string AppLocalizations::usedShort() const
{
    return resolveMessage(MessageKey::UsedShort);
}

std::string AppLocalizations::usedTraffic() const
{
    return resolveMessage(MessageKey::UsedTraffic);
}

std::string AppLocalizations::userAgent() const
{
    return resolveMessage(MessageKey::UserAgent);
}

std::string AppLocalizations::username() const
{
    return resolveMessage(MessageKey::Username);
}

// The date is shown in the form the caller gives it. Whether it lies in the past is not tested, so
// an expired item needs a check before the call.
std::string AppLocalizations::validUntil(std::string_view date) const
{
    const std::string arguments[] = {std::string(date)};
    return resolveMessage(MessageKey::ValidUntil, arguments);
}

std::string AppLocalizations::value() const
{
    return resolveMessage(MessageKey::Value);
}

std::string AppLocalizations::view() const
{
    return resolveMessage(MessageKey::View);
}

// view and viewAll have separate keys. The second is not composed from the first and a word for
// all.
std::string AppLocalizations::viewAll() const
{
    return resolveMessage(MessageKey::ViewAll);
}

std::string AppLocalizations::virtualIpv4() const
{
    return resolveMessage(MessageKey::VirtualIpv4);
}

std::string AppLocalizations::vividStyle() const
{
    return resolveMessage(MessageKey::VividStyle);
}

// Fixed text that does not say which setting changed. Detecting the change and acting on it is
// left to the caller.
std::string AppLocalizations::vpnConfigChangeDetected() const
{
    return resolveMessage(MessageKey::VpnConfigChangeDetected);
}

std::string AppLocalizations::webDAVConfiguration() const
{
    return resolveMessage(MessageKey::WebDAVConfiguration);
}

// Counterpart of blacklistMode. Each returns only the name of its mode, and neither shows which
// one is active.
std::string AppLocalizations::whitelistMode() const
{
    return resolveMessage(MessageKey::WhitelistMode);
}

std::string AppLocalizations::writeToSystem() const
{
    return resolveMessage(MessageKey::WriteToSystem);
}

std::string AppLocalizations::writeToSystemDesc() const
{
    return resolveMessage(MessageKey::WriteToSystemDesc);
}

// The largest unit among the elapsed-time accessors. The caller goes through the units and picks
// one; there is no method here that takes a duration and chooses.
std::string AppLocalizations::yearsAgo(PluralCount years) const
{
    // For a PluralCount of 2 whose text is "2" the array is {"2"}, and the same object is then
    // passed by address, so text and quantity cannot disagree.
    const std::string arguments[] = {years.text()};
    return resolveMessage(MessageKey::YearsAgo, arguments, &years);
}

// Completes the short series alongside minutes, hours, days and months. A change to the way short
// counts are passed has to be repeated in each of them, since they share no helper beyond
// resolveMessage.
std::string AppLocalizations::yearsAgoShort(PluralCount years) const
{
    const std::string arguments[] = {years.text()};
    return resolveMessage(MessageKey::YearsAgoShort, arguments, &years);
}

std::string AppLocalizations::yes() const
{
    return resolveMessage(MessageKey::Yes);
}

std::string AppLocalizations::zhCN() const
{
    return resolveMessage(MessageKey::ZhCN);
}

} // namespace l10n
