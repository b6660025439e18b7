#pragma once

#include "app/l10n/locale.h"

#include "toolkit/widgets/inherited_component.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace toolkit {
class BuildContext;
}

namespace l10n {

// Publishes the locale of its subtree and one localized resource per type (the application's
// messages, the kit's own words). Dependants rebuild when the locale or any resource object
// changes: a new load yields a new object even for the same locale.
class LocalizationsScope final : public toolkit::InheritedComponent {
public:
    class Resources final {
    public:
        template <typename T>
        Resources& add(std::shared_ptr<const T> resource)
        {
            m_byType[typeid(T)] = std::move(resource);
            return *this;
        }
        template <typename T>
        [[nodiscard]] const T* find() const
        {
            const auto found = m_byType.find(typeid(T));
            return found == m_byType.end() ? nullptr : static_cast<const T*>(found->second.get());
        }

        friend bool operator==(const Resources&, const Resources&) = default;

    private:
        std::map<std::type_index, std::shared_ptr<const void>> m_byType;
    };

    LocalizationsScope(Locale locale, Resources resources, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_locale(std::move(locale)),
          m_resources(std::move(resources))
    {}

    [[nodiscard]] const Locale& locale() const { return m_locale; }
    [[nodiscard]] const Resources& resources() const { return m_resources; }

    // The resource of type T of the nearest scope above `context`, which becomes a dependant
    // of that scope; null without a scope or when the scope holds no T.
    template <typename T>
    [[nodiscard]] static const T* resourceOf(toolkit::BuildContext& context)
    {
        const LocalizationsScope* scope = nearest(context);
        return scope ? scope->m_resources.find<T>() : nullptr;
    }

    // The locale of the nearest scope above `context`, which becomes its dependant; none
    // without a scope.
    [[nodiscard]] static std::optional<Locale> localeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override;

private:
    [[nodiscard]] static const LocalizationsScope* nearest(toolkit::BuildContext& context);

    Locale m_locale;
    Resources m_resources;
};

} // namespace l10n
