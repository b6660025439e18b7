#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace ui {

// The frame of a page that has nothing in its bar but its title: pushed detail and settings
// pages, so they all place their title, back button and insets as the main pages do.
class BaseScaffold final : public toolkit::StatelessComponent {
public:
    BaseScaffold(QString title, toolkit::ComponentPtr body, toolkit::Key key = {});

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    toolkit::ComponentPtr m_body;
};

} // namespace ui
