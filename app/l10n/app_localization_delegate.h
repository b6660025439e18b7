#pragma once

#include "app/l10n/locale.h"

#include <memory>
#include <span>

namespace l10n {

class AppLocalizations;
class MessageRegistry;

// Supplies `AppLocalizations` to the interface: which locales it serves and how one is
// loaded. Stateless, so the interface may keep one constant instance.
class AppLocalizationDelegate final {
public:
    // en, es, fr, ja, ko, ru and zh_CN, in this order.
    [[nodiscard]] static std::span<const Locale> supportedLocales();

    // True when the language of `locale` is the language of a supported locale; script and
    // country are not compared, so en_GB and zh_TW are supported and de_DE is not.
    [[nodiscard]] static bool isSupported(const Locale& locale);

    static std::shared_ptr<const AppLocalizations> load(std::shared_ptr<MessageRegistry> registry,
                                                        const Locale& locale);

    // Loading never depends on the delegate instance, so a new one never asks for a reload.
    [[nodiscard]] static bool shouldReload(const AppLocalizationDelegate&) { return false; }
};

} // namespace l10n
