#pragma once

#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

namespace reactive {
class Container;
}

namespace views::config {

// How long ago a rule provider's file changed, or nothing while it has none. The file is read
// again when the row gets another provider and each time a rule provider operation ends, since
// any of them may have rewritten it.
class RuleSetUpdateTime final : public toolkit::StatefulComponent {
public:
    RuleSetUpdateTime(reactive::Container& container, models::QueltProvider provider, QString path,
                      toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_provider(std::move(provider)), m_path(std::move(path))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::QueltProvider& provider() const { return m_provider; }
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kEndInset = 16;

private:
    reactive::Container& m_container;
    models::QueltProvider m_provider;
    QString m_path;
};

} // namespace views::config
