#include "app/providers/actions/mitm_module_edit.h"

#include "app/presentation/current_messages.h"

namespace providers {

std::string mitmModuleTemplate()
{
    return "#!name=" + presentation::currentMessages()->mitmModule() +
           "\n#!desc=\n\n[URL Rewrite]\n\n[MITM]\nhostname = %APPEND%\n";
}

} // namespace providers
