#pragma once

#include "app/xboard/services/support_chat/crisp_support_service.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// What the user chose when the support chat could not be opened.
enum class CrispRecovery { retry, browser, runtime };

// Why the chat did not open, in the user's words.
[[nodiscard]] QString crispFailureMessage(CrispChatFailure failure);

// The card offered when the support chat cannot be opened: the reason, the browser as the way
// round it, and a retry; a missing web-view runtime adds its download. Each button closes the
// dialog it stands in with its choice, "取消" with none.
class CrispRecoveryDialog final : public toolkit::StatelessComponent {
public:
    explicit CrispRecoveryDialog(CrispChatFailure failure) : m_failure(failure) {}

    [[nodiscard]] CrispChatFailure failure() const { return m_failure; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    CrispChatFailure m_failure;
};

// Shows the recovery card in the brand dialog; a tap outside closes it with none.
[[nodiscard]] QCoro::Task<std::optional<CrispRecovery>>
showCrispRecoveryDialog(toolkit::BuildContext& context, CrispChatFailure failure);

} // namespace xbpanel
