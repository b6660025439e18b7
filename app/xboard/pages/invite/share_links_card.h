#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

// What a copy of a download link puts on the clipboard, and the toast that confirms it: with an
// invite code the code line is appended and both are named.
struct XbShareCopy {
    QString text;
    QString toast;
};
[[nodiscard]] XbShareCopy shareCopyOf(const QString& title, const QString& link,
                                      const std::optional<QString>& inviteCode);

// The primary and, when there is one, the backup download link, each with a copy button.
class XbShareLinksCard final : public toolkit::StatelessComponent {
public:
    static constexpr double kMaxWidth = 440;

    XbShareLinksCard(QString primaryUrl, QString backupUrl, std::optional<QString> inviteCode,
                     presentation::ClipboardWriter writeClipboard)
        : m_primaryUrl(std::move(primaryUrl)), m_backupUrl(std::move(backupUrl)),
          m_inviteCode(std::move(inviteCode)), m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_primaryUrl;
    QString m_backupUrl;
    std::optional<QString> m_inviteCode;
    presentation::ClipboardWriter m_writeClipboard;
};

} // namespace xbpanel
