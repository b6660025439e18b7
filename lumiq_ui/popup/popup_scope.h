#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/notification.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
class RenderBox;
} // namespace toolkit

namespace lumiq {

// A picture of a popup's source control, empty until the anchor has captured it after the first
// frame. Its owner (the anchor) makes it and lets it go once the popup is gone.
using SourcePicture = toolkit::ValueNotifier<std::optional<QImage>>;

// The press that opened a popup, handed on to its content: the anchor calls these while the
// same pointer stays down, the popup menu fills them in while it is mounted.
struct CarriedPress {
    std::function<void(QPointF globalPosition)> slide;
    std::function<void(QPointF globalPosition)> release;
    std::function<void()> cancel;
};

// Through which the morph asks the content where its innermost open card lies, in the
// coordinates of the box given (the morph's); none while only the first level is open.
struct PopupSurface {
    std::function<std::optional<QRectF>(const toolkit::RenderBox& in)> innermostCard;
};

// Runs a chosen item's action: at once, or once the popup has folded back into its source.
using PickedAction = std::function<void()>;
struct RunPicked {
    // The route the hand-off belongs to: one route's hand-off is always the same.
    const void* owner = nullptr;
    std::function<void(PickedAction action)> run;

    bool operator==(const RunPicked& other) const { return owner == other.owner; }
};

// What the content of an open anchored popup reaches of its route. Content built outside an
// anchored popup finds none.
class PopupScope final : public toolkit::InheritedComponent {
public:
    PopupScope(toolkit::ValueNotifier<bool>& platter, CarriedPress& carried, PopupSurface& surface,
               RunPicked runPicked, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_platter(&platter), m_carried(&carried),
          m_surface(&surface), m_runPicked(std::move(runPicked))
    {}

    [[nodiscard]] static const PopupScope* maybeOf(toolkit::BuildContext& context);
    // The same without depending on it, for callbacks outside of build.
    [[nodiscard]] static const PopupScope* enclosing(toolkit::BuildContext& context);

    // Whether the route still paints the popup's surface itself; the content paints its own
    // once it is false.
    [[nodiscard]] toolkit::ValueNotifier<bool>& platter() const { return *m_platter; }
    [[nodiscard]] CarriedPress& carried() const { return *m_carried; }
    [[nodiscard]] PopupSurface& surface() const { return *m_surface; }
    [[nodiscard]] const RunPicked& runPicked() const { return m_runPicked; }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& before = static_cast<const PopupScope&>(old);
        return before.m_platter != m_platter || before.m_carried != m_carried ||
               before.m_surface != m_surface || !(before.m_runPicked == m_runPicked);
    }

private:
    toolkit::ValueNotifier<bool>* m_platter;
    CarriedPress* m_carried;
    PopupSurface* m_surface;
    RunPicked m_runPicked;
};

// Sent up by a popup's content once it has unfolded and draws its own surfaces; its route stops
// it.
class PopupUnfoldNotification final : public toolkit::Notification {};

} // namespace lumiq
