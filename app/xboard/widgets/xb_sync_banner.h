#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace xbpanel {

// A tinted orange note with a small spinner, shown while a page refreshes its service. On an
// area at least 840 wide it takes only its content's width and is centred; narrower, it spans
// the area and its text takes the rest of the row.
class XbSyncBanner final : public toolkit::StatelessComponent {
public:
    static constexpr double kWideFrom = 840;

    explicit XbSyncBanner(QString message) : m_message(std::move(message)) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
};

} // namespace xbpanel
