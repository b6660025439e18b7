#pragma once

#include "toolkit/rendering/render_repaint_boundary.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateful_component.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace lumiq {

// Keeps a theme change from popping: when the kit theme above it becomes another object, it
// snapshots its subtree as last painted (the old look) and fades that snapshot out over the
// newly themed subtree. Shows the new theme at once when animations are off or the application
// is not on screen.
class ThemeCrossFade final : public toolkit::StatefulComponent {
public:
    explicit ThemeCrossFade(toolkit::ComponentPtr child,
                            std::chrono::milliseconds duration = kDuration, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)), m_duration(duration)
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr std::chrono::milliseconds kDuration{200};

private:
    toolkit::ComponentPtr m_child;
    std::chrono::milliseconds m_duration;
};

// Paints its child, then the old look over it at 1 − the fade's value, so that the result runs
// linearly from all old to all new. A repaint boundary itself: its own layer is what a new
// change snapshots, so a change during a fade starts from the mixed frame on screen.
class RenderThemeCrossFade final : public toolkit::RenderRepaintBoundary {
public:
    RenderThemeCrossFade(QImage image, QSizeF imageSize,
                         std::shared_ptr<toolkit::Animation<double>> fade);
    ~RenderThemeCrossFade() override;

    void setImage(QImage image);
    void setImageSize(QSizeF size) { m_imageSize = size; }
    void setFade(std::shared_ptr<toolkit::Animation<double>> fade);

    [[nodiscard]] const QImage& image() const { return m_image; }
    // The last painted frame at the ratio; null while detached, unsized or never painted.
    [[nodiscard]] QImage snapshot(double devicePixelRatio) const;

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

private:
    void follow(std::shared_ptr<toolkit::Animation<double>> fade);
    void unfollow();

    QImage m_image;
    QSizeF m_imageSize;
    std::shared_ptr<toolkit::Animation<double>> m_fade;
    toolkit::ListenerId m_listener = 0;
};

} // namespace lumiq
