#pragma once

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include <memory>

namespace test_support {

// The application's messages of a run in English, around what a page tester mounts.
[[nodiscard]] inline MountAround inEnglish(std::shared_ptr<const l10n::AppLocalizations> words)
{
    return [words = std::move(words)](toolkit::ComponentPtr content) -> toolkit::ComponentPtr {
        return std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::move(content));
    };
}

} // namespace test_support
