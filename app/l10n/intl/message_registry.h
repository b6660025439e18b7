#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace l10n {

class MessageLookup;

// The message lookup of one run: which catalogs are registered under which locale names, and
// the locale name that accessors answer for. The composition root owns the run's registry and
// every localizations instance loaded through it shares it, so all of them follow its current
// locale. It starts as a placeholder that knows no catalog; the first successful
// initialisation installs it. Catalogs stay registered for the registry's life. Used from the
// UI thread only.
class MessageRegistry final {
public:
    using Finder = std::function<const MessageLookup*(std::string_view)>;

    [[nodiscard]] bool isInstalled() const { return m_installed; }
    void install() { m_installed = true; }

    // Registers the catalog that `finder` gives for the canonical form of `name`, under
    // both names. A name that is registered already is left as it is.
    void addLocale(std::string_view name, const Finder& finder);
    [[nodiscard]] bool hasLocale(std::string_view name) const;

    // The catalog serving `localeName`: the registered catalog of the first candidate name
    // that is registered, or none. The last answer is cached.
    [[nodiscard]] const MessageLookup* catalogFor(std::string_view localeName);

    [[nodiscard]] const std::string& currentLocale() const { return m_currentLocale; }
    void setCurrentLocale(std::string localeName) { m_currentLocale = std::move(localeName); }

private:
    bool m_installed = false;
    std::map<std::string, const MessageLookup*, std::less<>> m_catalogs;
    std::optional<std::string> m_cachedName;
    const MessageLookup* m_cachedCatalog = nullptr;
    std::string m_currentLocale = "en_US";
};

} // namespace l10n
