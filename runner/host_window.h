#pragma once

#include <QWidget>

namespace toolkit {
class HostWidget;
}

namespace runner {

// The runner's one top-level window: it hosts the toolkit's view and nothing else. It starts
// hidden; the application shows, hides and places it through the window plugin.
class HostWindow final : public QWidget {
public:
    static constexpr QPoint kOrigin{10, 10};
    static constexpr QSize kSize{1280, 720};

    HostWindow();
    ~HostWindow() override;

    [[nodiscard]] toolkit::HostWidget& view() { return *m_view; }
    // Brings the window to the front for a second launch.
    void raiseForHandover();

private:
    toolkit::HostWidget* m_view;
};

} // namespace runner
