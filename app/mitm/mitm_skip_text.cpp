#include "app/mitm/mitm_skip_text.h"

#include "app/l10n/app_localizations.h"

namespace mitm {

std::string mitmSkipText(const l10n::AppLocalizations& messages, const models::MitmModuleSkip& skip)
{
    using enum models::MitmModuleSkipReason;
    switch (skip.reason) {
    case Conditional:
        return messages.mitmSkipConditional();
    case Disabled:
        return messages.mitmSkipDisabled();
    case Event:
        return messages.mitmSkipEvent();
    case Jq:
        return messages.mitmSkipJq();
    case JsonBody:
        return messages.mitmSkipJsonBody();
    case NotDownloaded:
        return messages.mitmSkipNotDownloaded();
    case Policy:
        return messages.mitmSkipPolicy();
    case RawHeader:
        return messages.mitmSkipRawHeader();
    case RelativeData:
        return messages.mitmSkipRelativeData();
    case Rule:
        return messages.mitmSkipRule();
    case ScriptType:
        return messages.mitmSkipScriptType();
    case Section:
        return messages.mitmSkipSection(skip.section);
    case Setting:
        return messages.mitmSkipSetting();
    case Unreadable:
        return messages.mitmSkipUnreadable();
    }
    return messages.mitmSkipUnreadable();
}

} // namespace mitm
