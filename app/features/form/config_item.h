#pragma once

#include "app/features/form/config_selector.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/watch.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace reactive {
class Container;
}

namespace features::form {

// What every settings row is made of: the value it shows, its title in the current language,
// the writer that stores a new value, and an optional leading view.
template <typename T>
struct ConfigItemParts {
    ConfigSelector<T> selector;
    std::function<std::string(const l10n::AppLocalizations&)> title;
    // Called with the container the row watches and the value the user chose; it decides how
    // the holder takes it (a copy with one field replaced, as a rule).
    std::function<void(reactive::Container&, const T&)> onChanged;
    toolkit::ComponentPtr leading = {};
};

// A row bound to one value of the application state. It watches only its selection: a change
// of another part of the same holder leaves it as built. The container outlives the row.
template <typename T>
class ConfigItem : public toolkit::StatelessComponent {
public:
    ConfigItem(reactive::Container& container, ConfigItemParts<T> parts, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_parts(std::move(parts))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const ConfigItemParts<T>& parts() const { return m_parts; }

    // The watch's builder may hold this row: an element rebuilds at once when given a new
    // component, so the watch below always carries a builder of the row its parent holds.
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const final
    {
        return std::make_shared<ui::Watch<T>>(
            m_container, m_parts.selector, [this](toolkit::BuildContext& context, const T& value) {
                return buildRow(context, l10n::AppLocalizations::of(context), value);
            });
    }

    // The kind's row for the value as it is now.
    [[nodiscard]] virtual toolkit::ComponentPtr buildRow(toolkit::BuildContext& context,
                                                         const l10n::AppLocalizations& words,
                                                         const T& value) const = 0;

protected:
    [[nodiscard]] QString titleText(const l10n::AppLocalizations& words) const
    {
        return QString::fromStdString(m_parts.title(words));
    }
    // Hands a chosen value to the writer; the row holds no copy of it, the holder's change
    // rebuilds it.
    [[nodiscard]] std::function<void(const T&)> writer() const
    {
        return [&container = m_container, onChanged = m_parts.onChanged](const T& value) {
            if (onChanged)
                onChanged(container, value);
        };
    }

private:
    reactive::Container& m_container;
    ConfigItemParts<T> m_parts;
};

} // namespace features::form
