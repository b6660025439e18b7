#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace xbpanel {

struct XbTokens;

enum class XbUpdatePhase {
    // The offer.
    initial,
    // The mirrors are being ordered.
    selecting,
    downloading,
    failed,
    // A download address was, or is being, handed to the browser.
    browser,
};

// What the update dialog shows.
struct XbUpdateDialogLook {
    std::string versionName;
    // None shows no notes box.
    std::string changelog;
    bool force = false;
    XbUpdatePhase phase = XbUpdatePhase::initial;
    // 0..1; 0 while the total is unknown.
    double progress = 0;
    qint64 received = 0;
    // Below 1: unknown.
    qint64 total = 0;
    std::optional<QString> error;
    std::size_t browserSourceCount = 0;
    std::size_t browserIndex = 0;
    QString browserHost;
    std::optional<QString> browserStatus;
    // A step runs: the browser phase's buttons are disabled.
    bool busy = false;
};

struct XbUpdateDialogActions {
    std::function<void()> later;
    std::function<void()> update;
    std::function<void()> browser;
    std::function<void()> reopen;
    std::function<void()> next;
};

// The update dialog's card: title and version, the notes, and the phase's line and buttons.
class XbUpdateDialogView final : public toolkit::StatelessComponent {
public:
    static constexpr double kNotesMaxHeight = 160;
    static constexpr double kPhaseHeight = 72;
    static constexpr double kBrowserPhaseMinHeight = 118;

    XbUpdateDialogView(XbUpdateDialogLook look, XbUpdateDialogActions actions)
        : m_look(std::move(look)), m_actions(std::move(actions))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    [[nodiscard]] toolkit::ComponentPtr phaseArea(toolkit::BuildContext& context,
                                                  const XbTokens& tokens) const;
    [[nodiscard]] QString downloadLine() const;
    [[nodiscard]] QString sourceLine() const;

    XbUpdateDialogLook m_look;
    XbUpdateDialogActions m_actions;
};

} // namespace xbpanel
