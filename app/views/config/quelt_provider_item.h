#pragma once

#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace reactive {
class Container;
}

namespace views::config {

// One row of the rule providers page: the label with the kind of rules it holds, whether it is
// downloaded or the user's own, and when its file last changed.
class QueltProviderItem final : public toolkit::StatelessComponent {
public:
    QueltProviderItem(reactive::Container& container, models::QueltProvider provider, QString path,
                      std::function<void()> onTap, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container),
          m_provider(std::move(provider)), m_path(std::move(path)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] const models::QueltProvider& provider() const { return m_provider; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kChipGap = 8;

private:
    reactive::Container& m_container;
    models::QueltProvider m_provider;
    QString m_path;
    std::function<void()> m_onTap;
};

} // namespace views::config
