#pragma once

#include "app/models/mitm/mitm_body_content.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

namespace reactive {
class Container;
}

namespace features::connection {

// The hex dump of a body as a page: as many bytes per row as fit (16, 12, 8, else 4), rows built
// only as they show, and an action that copies the bytes as Base64.
class MitmHexView final : public toolkit::StatefulComponent {
public:
    MitmHexView(reactive::Container& container, QString title, models::MitmBodyContent content,
                toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_title(std::move(title)),
          m_content(std::move(content))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const models::MitmBodyContent& content() const { return m_content; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    QString m_title;
    models::MitmBodyContent m_content;
};

} // namespace features::connection
