#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <QString>

#include <memory>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Every word the kit shows or announces. The kit holds no catalog: the application implements
// this over its own messages and installs it with UiLocalizationsScope. The English answers
// here are what a tree without a scope (a test, a tool) gets.
class UiLocalizations {
public:
    virtual ~UiLocalizations() = default;

    [[nodiscard]] virtual QString close() const { return "Close"; }
    [[nodiscard]] virtual QString select() const { return "Select"; }
    [[nodiscard]] virtual QString more() const { return "More"; }
    [[nodiscard]] virtual QString search() const { return "Search"; }
    [[nodiscard]] virtual QString sort() const { return "Sort"; }
    [[nodiscard]] virtual QString back() const { return "Back"; }
    [[nodiscard]] virtual QString hidePassword() const { return "Hide password"; }
    [[nodiscard]] virtual QString showPassword() const { return "Show password"; }
    [[nodiscard]] virtual QString submit() const { return "Submit"; }
    [[nodiscard]] virtual QString reset() const { return "Reset"; }
    [[nodiscard]] virtual QString noSearchResults() const { return "No matching results"; }
    [[nodiscard]] virtual QString clearSearch() const { return "Clear search"; }
    [[nodiscard]] virtual QString dialog() const { return "Dialog"; }
    [[nodiscard]] virtual QString showMore() const { return "Expand"; }
    [[nodiscard]] virtual QString showLess() const { return "Collapse"; }
    [[nodiscard]] virtual QString cancel() const { return "Cancel"; }
    [[nodiscard]] virtual QString cut() const { return "Cut"; }
    [[nodiscard]] virtual QString copy() const { return "Copy"; }
    [[nodiscard]] virtual QString paste() const { return "Paste"; }
    [[nodiscard]] virtual QString selectAll() const { return "Select all"; }

    // The words of the nearest scope, whose dependant the context becomes, so that a locale
    // change rebuilds it; English without a scope.
    [[nodiscard]] static const UiLocalizations& of(toolkit::BuildContext& context);
};

// Publishes the kit's words for the current locale. A new object (a new locale, or the same
// locale loaded again) rebuilds every reader.
class UiLocalizationsScope final : public toolkit::InheritedComponent {
public:
    UiLocalizationsScope(std::shared_ptr<const UiLocalizations> localizations,
                         toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_localizations(std::move(localizations))
    {}

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const UiLocalizationsScope&>(old).m_localizations != m_localizations;
    }

private:
    friend class UiLocalizations;
    std::shared_ptr<const UiLocalizations> m_localizations;
};

} // namespace lumiq
