#pragma once

#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/host/pointer_dispatcher.h"
#include "toolkit/host/render_view.h"
#include "toolkit/painting/kept_still_layers.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/semantics_owner.h"
#include "toolkit/rendering/tap_region_registry.h"
#include "toolkit/widgets/build_owner.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/media_facts.h"
#include "toolkit/widgets/root_element.h"
#include "toolkit/widgets/text_input.h"
#include "toolkit/widgets/view_scope.h"
#include "toolkit/widgets/window_control.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace toolkit {

class FrameScheduler;

// One tree shown in one view: its build owner, pipeline owner, root box and root element, and
// the frame work that settles them (build, layout, paint). The content is published under a
// media scope with the view's facts and a scope with its services (gestures, focus, keyboard,
// lifecycle, window). Hosts (a window, or a headless image) drive it and feed it input.
class ViewRoot final {
public:
    explicit ViewRoot(FrameScheduler& scheduler, MediaFacts facts = {});
    ~ViewRoot();
    ViewRoot(const ViewRoot&) = delete;
    ViewRoot& operator=(const ViewRoot&) = delete;

    void setContent(ComponentPtr content);
    void setMediaFacts(const MediaFacts& facts);
    [[nodiscard]] const MediaFacts& mediaFacts() const { return m_facts; }

    // Called after each frame that repainted something.
    void setFrameDrawnCallback(std::function<void()> callback)
    {
        m_onFrameDrawn = std::move(callback);
    }
    // The areas repainted since the last call, in logical pixels of the view.
    [[nodiscard]] std::vector<QRectF> takeDirtyAreas() { return std::exchange(m_dirtyAreas, {}); }

    // Draws the last frame's picture; the painter maps logical pixels to its device.
    void compose(QPainter& painter) const;
    // Whether composing the last frame's picture paints every point of `area` (in logical
    // pixels) opaquely before anything else, so that nothing beneath it shows.
    [[nodiscard]] bool paintsOpaquely(QRectF area) const;
    // The last frame's picture at the view's device pixel ratio, on a transparent background.
    // Painted into the last image again, only where frames since repainted, once nobody holds
    // that image and where that paints every pixel alike.
    [[nodiscard]] QImage toImage() const;
    // The last frame's picture painted whole, as toImage paints it the first time: what drawing
    // the frame from nothing costs, the floor a measured frame is held against. It paints into
    // the image toImage keeps, in the same memory a window's frames go to, and leaves it current,
    // so the next frame is painted into it as it would have been.
    [[nodiscard]] QImage composeWhole() const;
    // The boundaries drawn from images of them while something above them moved.
    [[nodiscard]] const KeptStillLayers& stillLayers() const { return m_stillLayers; }
    [[nodiscard]] HitTestResult hitTest(QPointF position);

    // Input, in the view's logical pixels and on the view's clock.
    void handlePointerEvent(const PointerEvent& event);
    // The hardware-keyboard handlers, then the focused node and its ancestors, then the default
    // shortcuts; returns whether anything handled the event.
    bool handleKeyEvent(const KeyEvent& event);
    void mouseLeft();
    // The window lost the keyboard: keys held now will not be seen coming up.
    void keyboardLost();
    [[nodiscard]] std::chrono::milliseconds now() const;

    [[nodiscard]] GestureBinding& gestures() { return m_gestures; }
    [[nodiscard]] FocusManager& focusManager() { return m_focus; }
    [[nodiscard]] HardwareKeyboard& keyboard() { return m_keyboard; }
    [[nodiscard]] PointerDispatcher& pointers() { return m_pointers; }
    [[nodiscard]] ValueNotifier<AppLifecycleState>& lifecycle() { return m_lifecycle; }
    [[nodiscard]] TextInput& textInput() { return m_textInput; }
    [[nodiscard]] ContextMenuController& contextMenus() { return m_contextMenus; }
    void setWindowControl(WindowControl* window) { m_services.window = window; }

    // The semantics tree is kept only while someone listens: from here on, every frame refreshes
    // it after painting and tells the listener what changed. Enabling builds it at once.
    void enableSemantics(std::function<void(const SemanticsUpdate&)> listener);
    void disableSemantics();
    [[nodiscard]] SemanticsOwner* semantics() const { return m_semantics.get(); }
    void scheduleFrame();

    [[nodiscard]] RenderView& renderView() { return m_view; }
    [[nodiscard]] BuildOwner& buildOwner() { return m_buildOwner; }
    [[nodiscard]] PipelineOwner& pipelineOwner() { return m_pipeline; }

private:
    void drawFrame();
    void rebuildRoot();
    // The size of the view's image in device pixels.
    [[nodiscard]] QSize imagePixels() const;
    enum class KeepStill { No, Yes };
    // Paints the last frame into the image kept for the view, again within `changed` (in device
    // pixels); nothing repainted since stays unshown. With KeepStill, boundaries that stay still
    // while something above them moves are drawn from images of them.
    [[nodiscard]] QImage paintImage(const QRegion& changed, KeepStill keepStill) const;

    FrameScheduler& m_scheduler;
    MediaFacts m_facts;
    GestureBinding m_gestures;
    FocusManager m_focus;
    HardwareKeyboard m_keyboard;
    ValueNotifier<AppLifecycleState> m_lifecycle{AppLifecycleState::Resumed};
    TextInput m_textInput;
    TapRegionRegistry m_tapRegions;
    ContextMenuController m_contextMenus;
    ViewServices m_services;
    PipelineOwner m_pipeline;
    BuildOwner m_buildOwner;
    RenderView m_view;
    PointerDispatcher m_pointers;
    std::unique_ptr<RootElement> m_root;
    ComponentPtr m_content;
    std::unique_ptr<SemanticsOwner> m_semantics;
    std::function<void(const SemanticsUpdate&)> m_onSemanticsUpdate;
    std::vector<QRectF> m_dirtyAreas;
    // What frames repainted since the last image, in logical pixels; everything before the first.
    mutable std::vector<QRectF> m_unshownAreas;
    mutable bool m_unshownEverywhere = true;
    mutable KeptStillLayers m_stillLayers;
    std::function<void()> m_onFrameDrawn;
    int m_frameCallbackId = 0;
};

} // namespace toolkit
