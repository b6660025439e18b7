#pragma once

#include "app/l10n/intl/message_value.h"
#include "app/l10n/intl/plural_count.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace toolkit {
class BuildContext;
}

namespace l10n {

class MessageRegistry;
struct Locale;

// Typed access to every interface text. Each accessor is named after its message key and
// answers the key's text in the locale current in its registry at the call, or the English
// text when no catalog serves that locale (so English before the first load); an instance
// holds nothing but its registry, so all instances of one registry answer alike, and one made
// once answers for every later load.
// `auto_` and `delete_` stand for the keys "auto" and "delete", which C++ reserves.
class AppLocalizations final {
public:
    explicit AppLocalizations(std::shared_ptr<MessageRegistry> registry)
        : m_registry(std::move(registry))
    {}

    // Makes `locale` current in `registry`: registers the catalog that serves it, if any, and
    // returns a new instance over it. Never fails; a locale without a catalog shows English.
    static std::shared_ptr<const AppLocalizations> load(std::shared_ptr<MessageRegistry> registry,
                                                        const Locale& locale);

    // The instance of the nearest localizations scope above `context`, which rebuilds the
    // caller when its locale changes; null when no scope above holds one. These two live in
    // app_l10n_scope (app/ui/), on the screens' side, which knows the toolkit.
    [[nodiscard]] static const AppLocalizations* maybeOf(toolkit::BuildContext& context);
    // As maybeOf, but a missing scope is a programming error: throws std::logic_error.
    [[nodiscard]] static const AppLocalizations& of(toolkit::BuildContext& context);

    // One accessor per key of the English catalog, app/l10n/catalogs/en.json, taking its
    // placeholders in order: a text as `std::string_view`, an integer as `std::int64_t`, the
    // count that selects the plural form as `PluralCount`, either as `const MessageValue&`.
#include "app/l10n/app_localizations_accessors.inc"

private:
    // Shared by every instance loaded through it; resolving updates its cache of the last match.
    std::shared_ptr<MessageRegistry> m_registry;
};

} // namespace l10n
