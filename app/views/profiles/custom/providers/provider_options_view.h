#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>

namespace reactive {
class Container;
}

namespace views::profiles {

// The settings of one proxy provider, on the first page of its nested form sheet, whose
// container holds the edited options in proxyProviderOptionsProvider: a row for each option
// that has a value, each removable, and "Add setting" while some option has none. Save hands
// the edited options to `save` and closes the sheet.
class ProviderOptionsView final : public toolkit::StatefulComponent {
public:
    // The sheet's container, which outlives the page.
    ProviderOptionsView(reactive::Container& scope, QString name,
                        std::function<void(reactive::Container&)> save, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_name(std::move(name)),
          m_save(std::move(save))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_scope; }
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const std::function<void(reactive::Container&)>& save() const { return m_save; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    QString m_name;
    std::function<void(reactive::Container&)> m_save;
};

} // namespace views::profiles
