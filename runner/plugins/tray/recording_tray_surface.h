#pragma once

#include "runner/plugins/tray/tray_surface.h"

#include <optional>

namespace runner {

// A tray with nothing to draw on (a headless session): keeps what it was asked to show, and
// lets a test act as the user.
class RecordingTraySurface final : public TraySurface {
public:
    bool show(const TrayContent& content) override;
    void hide() override;
    void openMenu() override { ++m_menuOpenings; }

    // The content shown, none while hidden.
    [[nodiscard]] const std::optional<TrayContent>& shown() const { return m_shown; }
    [[nodiscard]] int showCount() const { return m_showCount; }
    [[nodiscard]] int menuOpenings() const { return m_menuOpenings; }

    void clickIcon() const;
    void requestMenu() const;
    void choose(qint64 id) const;

    // Whether show() answers true; a desktop may refuse an icon.
    void setAccepting(bool accepting) { m_accepting = accepting; }

private:
    std::optional<TrayContent> m_shown;
    int m_showCount = 0;
    int m_menuOpenings = 0;
    bool m_accepting = true;
};

} // namespace runner
