#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {

// The full-width row at the end of a content list that opens a further page or editor: a title
// and, unless another trailing component is given, a chevron, on a card.
class MoreActionButton final : public toolkit::StatelessComponent {
public:
    MoreActionButton(std::function<void()> onPressed, QString title,
                     toolkit::ComponentPtr trailing = nullptr)
        : m_onPressed(std::move(onPressed)), m_title(std::move(title)),
          m_trailing(std::move(trailing))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onPressed;
    QString m_title;
    toolkit::ComponentPtr m_trailing;
};

} // namespace lumiq
