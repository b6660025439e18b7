#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

// What a page shows when it could not load: a cloud-off icon, the message and an outlined
// "重试" button that calls `onRetry`, centred.
class XbErrorRetry final : public toolkit::StatelessComponent {
public:
    XbErrorRetry(QString message, std::function<void()> onRetry)
        : m_message(std::move(message)), m_onRetry(std::move(onRetry))
    {}

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
    std::function<void()> m_onRetry;
};

} // namespace xbpanel
