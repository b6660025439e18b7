#pragma once

#include <memory>
#include <string>

namespace l10n {

class AppLocalizations;
class MessageRegistry;
struct Locale;

// The interface kit's own words (close, back, search, ...), served from the application's
// catalog so that the kit speaks the same language as the application. Each phrase is the
// catalog's message of the same key.
class AppUiLocalizations final {
public:
    explicit AppUiLocalizations(std::shared_ptr<const AppLocalizations> catalog);

    [[nodiscard]] std::string close() const;
    [[nodiscard]] std::string select() const;
    [[nodiscard]] std::string more() const;
    [[nodiscard]] std::string search() const;
    [[nodiscard]] std::string sort() const;
    [[nodiscard]] std::string back() const;
    [[nodiscard]] std::string hidePassword() const;
    [[nodiscard]] std::string showPassword() const;
    [[nodiscard]] std::string submit() const;
    [[nodiscard]] std::string reset() const;
    [[nodiscard]] std::string noSearchResults() const;
    [[nodiscard]] std::string clearSearch() const;
    [[nodiscard]] std::string dialog() const;
    [[nodiscard]] std::string showMore() const;
    [[nodiscard]] std::string showLess() const;
    [[nodiscard]] std::string cancel() const;
    [[nodiscard]] std::string cut() const;
    [[nodiscard]] std::string copy() const;
    [[nodiscard]] std::string paste() const;
    [[nodiscard]] std::string selectAll() const;

private:
    std::shared_ptr<const AppLocalizations> m_catalog;
};

// Loads the kit's words for a locale: the application's catalog is loaded for it exactly as
// the application's own delegate does, and wrapped anew, so both always show one locale. The
// catalog load completes at once, so the kit's words are ready in the same frame.
class AppUiLocalizationsDelegate final {
public:
    static std::shared_ptr<const AppUiLocalizations> load(std::shared_ptr<MessageRegistry> registry,
                                                          const Locale& locale);

    [[nodiscard]] static bool shouldReload(const AppUiLocalizationsDelegate&) { return false; }
};

} // namespace l10n
