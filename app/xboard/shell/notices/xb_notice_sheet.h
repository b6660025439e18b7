#pragma once

#include "app/presentation/manual_download.h"
#include "app/xboard/models/xb_content_models.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// One notice: its title and creation date, and its content cleaned and drawn as HTML. A tapped
// link opens against the panel's API address.
class XbNoticeItem final : public toolkit::StatelessComponent {
public:
    XbNoticeItem(XbNotice notice, std::optional<QString> linkBase,
                 presentation::LinkOpener openLink)
        : m_notice(std::move(notice)), m_linkBase(std::move(linkBase)),
          m_openLink(std::move(openLink))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbNotice m_notice;
    std::optional<QString> m_linkBase;
    presentation::LinkOpener m_openLink;
};

// The announcements: the title, the notices in their order with a divider between two, and
// "我知道了", which closes the sheet.
class XbNoticeSheetContent final : public toolkit::StatelessComponent {
public:
    XbNoticeSheetContent(std::vector<XbNotice> notices, std::optional<QString> linkBase,
                         presentation::LinkOpener openLink = presentation::openInBrowser)
        : m_notices(std::move(notices)), m_linkBase(std::move(linkBase)),
          m_openLink(std::move(openLink))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<XbNotice> m_notices;
    std::optional<QString> m_linkBase;
    presentation::LinkOpener m_openLink;
};

// Shows the notices through the panel's sheet presenter; completes once the sheet is closed.
QCoro::Task<void>
showXbNoticeSheet(toolkit::BuildContext& context, reactive::Container& container,
                  std::vector<XbNotice> notices,
                  presentation::LinkOpener openLink = presentation::openInBrowser);

} // namespace xbpanel
