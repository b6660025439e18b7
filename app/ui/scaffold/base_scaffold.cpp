#include "app/ui/scaffold/base_scaffold.h"

#include "app/ui/scaffold/scaffold.h"

namespace ui {

BaseScaffold::BaseScaffold(QString title, toolkit::ComponentPtr body, toolkit::Key key)
    : toolkit::StatelessComponent(std::move(key)), m_title(std::move(title)),
      m_body(std::move(body))
{}

toolkit::ComponentPtr BaseScaffold::build(toolkit::BuildContext&) const
{
    return std::make_shared<Scaffold>(ScaffoldOptions{.body = m_body, .title = m_title});
}

} // namespace ui
