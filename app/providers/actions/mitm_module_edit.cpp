#include "app/providers/actions/mitm_module_edit.h"

#include "app/l10n/app_localizations.h"

namespace providers {

std::string mitmModuleTemplate(const l10n::AppLocalizations& messages)
{
    return "#!name=" + messages.mitmModule() +
           "\n#!desc=\n\n[URL Rewrite]\n\n[MITM]\nhostname = %APPEND%\n";
}

} // namespace providers
