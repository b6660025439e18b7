#pragma once

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"

#include <memory>

namespace test_support {

// The message registry the locale loads of one test program share, as the loads of one run
// share the composition root's: an older instance follows a later load, as in the program.
inline std::shared_ptr<l10n::MessageRegistry> messageRegistry()
{
    static const auto registry = std::make_shared<l10n::MessageRegistry>();
    return registry;
}

// Makes `locale` current in the test program's registry, as a locale load of the program does.
inline std::shared_ptr<const l10n::AppLocalizations> loadMessages(const l10n::Locale& locale)
{
    return l10n::AppLocalizations::load(messageRegistry(), locale);
}

} // namespace test_support
