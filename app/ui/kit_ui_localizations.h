#pragma once

#include "app/l10n/app_ui_localizations.h"

#include "lumiq_ui/kit/l10n.h"

#include <memory>

namespace l10n {

// The kit's words answered from the application's catalog: each phrase is the catalog message
// of the same key, so the kit follows the application's language.
class KitUiLocalizations final : public lumiq::UiLocalizations {
public:
    explicit KitUiLocalizations(std::shared_ptr<const AppUiLocalizations> words)
        : m_words(std::move(words))
    {}

    // The kit's words for a locale, loaded as the application's own delegate loads them. Each
    // call gives a new object, so a scope given it rebuilds the kit's readers.
    [[nodiscard]] static std::shared_ptr<const lumiq::UiLocalizations>
    load(std::shared_ptr<MessageRegistry> registry, const Locale& locale);

    [[nodiscard]] QString close() const override;
    [[nodiscard]] QString select() const override;
    [[nodiscard]] QString more() const override;
    [[nodiscard]] QString search() const override;
    [[nodiscard]] QString sort() const override;
    [[nodiscard]] QString back() const override;
    [[nodiscard]] QString hidePassword() const override;
    [[nodiscard]] QString showPassword() const override;
    [[nodiscard]] QString submit() const override;
    [[nodiscard]] QString reset() const override;
    [[nodiscard]] QString noSearchResults() const override;
    [[nodiscard]] QString clearSearch() const override;
    [[nodiscard]] QString dialog() const override;
    [[nodiscard]] QString showMore() const override;
    [[nodiscard]] QString showLess() const override;
    [[nodiscard]] QString cancel() const override;
    [[nodiscard]] QString cut() const override;
    [[nodiscard]] QString copy() const override;
    [[nodiscard]] QString paste() const override;
    [[nodiscard]] QString selectAll() const override;

private:
    std::shared_ptr<const AppUiLocalizations> m_words;
};

} // namespace l10n
