#include "app/xboard/shell/tabs/nodes/xb_group_tabs.h"

#include "app/xboard/shell/tabs/nodes/xb_group_pager.h"

#include "toolkit/widgets/layout_components.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace xbpanel {

toolkit::ComponentPtr XbGroupTabs::build(toolkit::BuildContext&) const
{
    if (m_options.groups.empty())
        return toolkit::ConstrainedBox::sized(0, 0);
    QJsonArray names;
    for (const XbGroupSummary& group : m_options.groups)
        names.append(QString::fromStdString(group.name));
    return std::make_shared<XbGroupPager>(
        m_options,
        toolkit::Key::value(QJsonDocument(names).toJson(QJsonDocument::Compact).toStdString()));
}

} // namespace xbpanel
