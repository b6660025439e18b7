#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/overlay_entry.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_selection_controls.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

namespace toolkit {
class AnimationController;
class OverlayState;
} // namespace toolkit

namespace lumiq {

// What the loupe follows, in the view's logical pixels: where the finger is, and the caret (or
// handle) whose line it magnifies.
using TextLoupeInfo = toolkit::TextMagnifierInfo;

// Shows a loupe in an overlay and hides it again. The loupe hands it the animation that grows
// it; hiding plays that animation back to nothing before the loupe leaves the overlay.
class TextLoupeController final {
public:
    TextLoupeController() = default;
    ~TextLoupeController();
    TextLoupeController(const TextLoupeController&) = delete;
    TextLoupeController& operator=(const TextLoupeController&) = delete;

    void show(toolkit::OverlayState& overlay, toolkit::OverlayEntry::Builder loupe);
    void hide();
    // In the overlay, and growing or grown rather than shrinking.
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] toolkit::AnimationController* animationController() const { return m_animation; }
    void setAnimationController(toolkit::AnimationController* animation);
    // Expires when the controller goes, for a loupe that its overlay disposes later.
    [[nodiscard]] std::weak_ptr<void> lifetime() const { return m_lifetime; }

private:
    void removeEntry();

    toolkit::OverlayEntryPtr m_entry;
    toolkit::AnimationController* m_animation = nullptr;
    toolkit::ListenerId m_statusListener = 0;
    std::shared_ptr<void> m_lifetime = std::make_shared<int>(0);
};

// Where the lens is at grow value g (0 to about 1.2 with the spring's overshoot) for the
// horizontal target x and the caret: it leaves the caret, rises 75 above it and slides to x as
// it grows, showing half of its travel at half opacity.
struct TextLoupeFrame {
    QRectF rect;
    double opacity = 0;
    // From the lens's centre to the centre of what it magnifies.
    QPointF focalOffset;
};

inline constexpr double kTextLoupeMagnification = 1.25;

[[nodiscard]] TextLoupeFrame textLoupeFrame(double grow, double x, const QRectF& caret);
// The lens's horizontal target for a gesture: kept a half lens and a margin from the screen's
// sides.
[[nodiscard]] double textLoupeTargetX(double gestureX, double screenWidth);

// The kit's text magnifier: a pill-shaped lens above the caret line that follows the finger
// sideways and shows that stretch of the line enlarged by 1.25. It springs open when shown or
// when its info changes while it shrinks, and slides after the finger with a spring.
class TextLoupe final : public toolkit::StatefulComponent {
public:
    // The loupe shares the info, which its overlay may dispose it after; it stops asking the
    // controller once that is gone.
    TextLoupe(TextLoupeController& controller,
              std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> info, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_controller(&controller), m_info(std::move(info))
    {}

    [[nodiscard]] TextLoupeController& controller() const { return *m_controller; }
    [[nodiscard]] toolkit::ValueNotifier<TextLoupeInfo>& info() const { return *m_info; }
    [[nodiscard]] const std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>>& sharedInfo() const
    {
        return m_info;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TextLoupeController* m_controller;
    std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> m_info;
};

// The loupe the kit's texts show while a caret or handle is dragged: a TextLoupe on touch
// platforms, none on pointer platforms.
[[nodiscard]] toolkit::ComponentPtr
textLoupeFor(toolkit::BuildContext& context, TextLoupeController& controller,
             std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> info);

// The magnifier the kit's texts hand their editable text: the loupe of textLoupeFor, in the
// nearest overlay, for as long as a handle is dragged.
class TextLoupeMagnifier final : public toolkit::TextMagnifier {
public:
    void show(toolkit::BuildContext& context, const TextLoupeInfo& info) override;
    void update(const TextLoupeInfo& info) override;
    void hide() override;

private:
    TextLoupeController m_controller;
    std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> m_info =
        std::make_shared<toolkit::ValueNotifier<TextLoupeInfo>>(TextLoupeInfo{});
};

} // namespace lumiq
