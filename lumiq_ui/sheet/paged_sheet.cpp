/*
 * Builds the content of a sheet that holds its own page navigator, and presents such a sheet over
 * the app in a form that follows the window width. showPagedSheet makes one shared call record and
 * presents it as a snap sheet or a side sheet. When the window crosses the mobile boundary, or the
 * content leaves the tree unclosed, the same call is presented again, and its result completes
 * once. Inside, NestedPagedSheet routes pops and dismissals to its page navigator, its callbacks
 * or the host navigator. Each PagedSheetRoute reports its size and life-cycle steps to the shared
 * RouteSizes, which the box around the navigator follows.
 */
#include "lumiq_ui/sheet/paged_sheet.h"

#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/pop_scope.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/sheet/built_content.h"
#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/sheet/snap_sheet.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/hit_test_behavior.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/primary_scroll_controller.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

// The surface of the sheet around its page navigator; a bottom sheet's drag handle lies over
// every page.
class PagedSheet final : public toolkit::StatelessComponent {
public:
    explicit PagedSheet(toolkit::ComponentPtr navigator) : m_navigator(std::move(navigator)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const SheetProvider* sheet = SheetProvider::maybeOf(context);
        const bool bottom = sheet && sheet->type() == SheetType::BottomSheet;
        toolkit::ComponentPtr content = std::make_shared<NavigatorResizable>(m_navigator);
        std::shared_ptr<const toolkit::ShapeBorder> shape;
        if (bottom) {
            shape =
                std::make_shared<toolkit::RoundedSuperellipseBorder>(bottomSheetCornersOf(context));
            // With left, top and right set but no bottom, the handle spans the width at the top
            // edge and keeps its own height. It comes second in the stack, so it paints over the
            // pages, and the barrier lets pointers through to the page beneath.
            toolkit::Positioned::Edges top;
            top.left = top.top = top.right = 0.0;
            content = std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                std::move(content), std::make_shared<toolkit::Positioned>(
                                        top, std::make_shared<toolkit::PointerBarrier>(
                                                 toolkit::PointerPolicy::Ignore,
                                                 std::make_shared<SheetDragHandle>()))});
        } else {
            shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(toolkit::BorderRadius{});
        }
        // The clip cuts the pages to the sheet's shape, so a page moving past the edge does not
        // show outside the rounded corners.
        return std::make_shared<Surface>(
            SurfaceOptions{.color =
                               toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context))),
                           .shape = std::move(shape),
                           .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::move(content));
    }

private:
    toolkit::ComponentPtr m_navigator;
};

class NestedPagedSheetState;

// The sheet's dismissal, as installed in its dismiss scope: told apart by the state it calls.
struct DismissThroughSheet {
    // Not owned. The state removes this handler from the notifier in its dispose, unless another
    // sheet has already replaced it.
    NestedPagedSheetState* state;
    QCoro::Task<void> operator()() const;
};

// Ties the inner page navigator to the sheet around it. A pop goes back one page while it can,
// whereas a dismissal concerns the whole sheet, whichever page is showing.
class NestedPagedSheetState final : public toolkit::StateOf<NestedPagedSheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SheetProvider* sheet = SheetProvider::maybeOf(context);
        const SheetType type = sheet ? sheet->type() : SheetType::Page;
        toolkit::NavigatorOptions options;
        options.initialRouteObject = m_firstPage;
        // The navigator component is made anew at each build. The key m_pages and the unchanged
        // first route tie it to the same navigator state, so the page stack survives a rebuild.
        toolkit::ComponentPtr content = std::make_shared<PagedSheet>(
            std::make_shared<SheetPagesNavigator>(std::move(options), m_pages));
        if (type != SheetType::BottomSheet && type != SheetType::FormSheet) {
            // A short sheet in a side sheet or a page: a tap above it dismisses it.
            toolkit::GestureCallbacks taps;
            taps.onTap = [this] { reactive::spawn(handleDismiss(), "paged sheet dismissal"); };
            // The detector fills the whole area behind the content. The content is aligned to the
            // bottom inside an opaque listener without callbacks, whose only work is to take the
            // hits on the sheet, so that a tap on a page does not count as a tap above it.
            content = std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                toolkit::Positioned::fill(std::make_shared<toolkit::GestureDetector>(
                    std::move(taps), nullptr, toolkit::HitTestBehavior::Opaque)),
                toolkit::Positioned::fill(std::make_shared<toolkit::Align>(
                    std::make_shared<toolkit::Listener>(toolkit::PointerListenerCallbacks{},
                                                        std::move(content),
                                                        toolkit::HitTestBehavior::Opaque),
                    toolkit::Alignment::bottomCenter))});
        }
        // Pages find this provider before the outer one. The type is passed on unchanged, or as
        // Page where there is no outer sheet, but popping now goes through this state, so a page's
        // close button can act on the inner pages first.
        content = std::make_shared<SheetProvider>(
            type, std::move(content),
            SheetProvider::PopSheet(
                this, [this](const toolkit::RouteResult& result) { popSheet(result); }),
            SheetProvider::HandlePop(this, [this] { handlePop(); }));
        return std::make_shared<PopGuard>(std::move(content),
                                          [this](toolkit::BuildContext&) -> QCoro::Task<bool> {
                                              // The pop is carried out here, so the guard is told
                                              // false and does not pop the host route as well.
                                              // With two pages open, the first back returns to
                                              // page one; the next calls onClose or, without it,
                                              // closes the sheet.
                                              handlePop();
                                              co_return false;
                                          });
    }

    QCoro::Task<void> handleDismiss()
    {
        // Without a handler the whole sheet closes with no result, even when inner pages could be
        // popped. A handler decides for itself, and is told whether there is an inner page to go
        // back to.
        if (!component().onDismiss()) {
            popSheet(std::nullopt);
            co_return;
        }
        co_await component().onDismiss()(canPopPage());
    }

protected:
    void initState() override
    {
        // The route is made once and the builder is read only here, so rebuilding the component
        // with another builder does not replace the first page.
        m_firstPage = std::make_shared<PagedSheetRoute>(component().builder());
    }
    void didChangeDependencies() override
    {
        // Runs again whenever the dependencies change. For the same notifier nothing is done, so a
        // handler that another sheet has installed there since is not overwritten; for a different
        // one, the old registration is withdrawn first.
        SheetDismissNotifier* notifier = SheetDismissScope::handlerOf(context());
        if (notifier == m_registered)
            return;
        unregister();
        if (notifier) {
            notifier->replaceValue(DismissThroughSheet{this});
            m_registered = notifier;
        }
    }
    // Without this the notifier would keep a handler pointing at a destroyed state.
    void dispose() override { unregister(); }

private:
    [[nodiscard]] toolkit::NavigatorState* pages() const
    {
        return m_pages.currentState<toolkit::NavigatorState>();
    }
    [[nodiscard]] bool canPopPage() const
    {
        // The navigator state is null until the navigator is mounted, which counts as having
        // nothing to pop.
        toolkit::NavigatorState* navigator = pages();
        return navigator && navigator->canPop();
    }
    void popSheet(const toolkit::RouteResult& result)
    {
        // This context lies above the pages' navigator, so the lookup finds the host navigator and
        // the pop takes the whole sheet, not one page.
        if (toolkit::NavigatorState* host = toolkit::Navigator::of(context()))
            host->pop(result);
    }
    void handlePop()
    {
        if (canPopPage())
            pages()->pop();
        else if (component().onClose())
            component().onClose()();
        else
            popSheet(std::nullopt);
    }
    void unregister()
    {
        // Another sheet may have taken the scope over since.
        if (m_registered) {
            // The target is found by its exact type, which is why the handler is a named struct
            // and not a lambda. If sheet B has registered after sheet A, A finds B's state here
            // and leaves the handler alone.
            const auto* installed = m_registered->value().target<DismissThroughSheet>();
            if (installed && installed->state == this)
                m_registered->replaceValue({});
        }
        m_registered = nullptr;
    }

    toolkit::GlobalKey m_pages;
    std::shared_ptr<PagedSheetRoute> m_firstPage;
    SheetDismissNotifier* m_registered = nullptr;
};

// Defined out of line because the state class is still incomplete where the struct is declared.
QCoro::Task<void> DismissThroughSheet::operator()() const
{
    return state->handleDismiss();
}

// Around the sheet's content: tells when the window crosses the mobile boundary, and when
// the content leaves the tree.
class PagedSheetHome final : public toolkit::StatefulComponent {
public:
    PagedSheetHome(bool isMobile, std::function<void(toolkit::BuildContext&)> onLayoutChange,
                   std::function<void()> onDispose, toolkit::ComponentPtr child)
        : m_isMobile(isMobile), m_onLayoutChange(std::move(onLayoutChange)),
          m_onDispose(std::move(onDispose)), m_child(std::move(child))
    {}

    [[nodiscard]] bool isMobile() const { return m_isMobile; }
    [[nodiscard]] const std::function<void(toolkit::BuildContext&)>& onLayoutChange() const
    {
        return m_onLayoutChange;
    }
    [[nodiscard]] const std::function<void()>& onDispose() const { return m_onDispose; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_isMobile;
    std::function<void(toolkit::BuildContext&)> m_onLayoutChange;
    std::function<void()> m_onDispose;
    toolkit::ComponentPtr m_child;
};

class PagedSheetHomeState final : public toolkit::StateOf<PagedSheetHome> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Compares the window's present form with the one this sheet was presented in. Each build
        // during a mismatch queues another callback; the presentation's `replacing` flag makes the
        // later ones do nothing.
        if (ViewScope::isMobileOf(context) != component().isMobile()) {
            std::weak_ptr<const void> lifetime = context.lifetime();
            // Replacing the sheet pushes and pops routes, which must not happen during a build, so
            // it waits for the end of the frame. The state may be gone by then, so `this` is
            // touched only after the lifetime check.
            scheduler().addPostFrameCallback(
                [this, lifetime, change = component().onLayoutChange()](toolkit::FrameTime) {
                    if (!lifetime.expired())
                        change(this->context());
                });
            scheduler().scheduleFrame();
        }
        return component().child();
    }

protected:
    // Runs on every removal, after an ordinary close too. The callback tells the cases apart by
    // the presentation's flags.
    void dispose() override { component().onDispose()(); }
};

std::unique_ptr<toolkit::State> PagedSheetHome::createState() const
{
    return std::make_unique<PagedSheetHomeState>();
}

// The caller of showPagedSheet: its context is used only while it still exists.
struct PagedSheetCaller {
    toolkit::BuildContext* context = nullptr;
    std::weak_ptr<const void> lifetime;

    // The lifetime is tested first, because the context pointer may dangle once it has expired.
    [[nodiscard]] bool isPresent() const { return !lifetime.expired() && context->isMounted(); }
};

// The whole call: completes once, with the result of the presentation that is closed rather
// than replaced.
struct PagedSheetCall {
    PagedSheetCaller caller;
    // Kept for the whole call, since each new presentation builds the content again.
    PagedSheetBuilder builder;
    double initialScrollOffset = 0.0;
    reactive::SharedCompleter<toolkit::RouteResult> result;
    bool done = false;

    void finish(const toolkit::RouteResult& value)
    {
        // Several paths may try to end the call, such as a closing presentation and an absent
        // caller. The first one wins and later values are dropped.
        if (std::exchange(done, true))
            return;
        result.complete(value);
    }
};

// One presentation of the sheet, in one form.
struct PagedSheetPresentation {
    // Set before this presentation is taken down or presented again, so that the end of its push
    // does not end the call.
    bool replacing = false;
    // Set once the push has completed, so that the content leaving the tree afterwards is not
    // mistaken for a dropped sheet.
    bool closed = false;
};

void presentPagedSheet(std::shared_ptr<PagedSheetCall> call, bool isMobile);

// Ends the call without a result unless it is taken first: a post-frame callback dropped unrun,
// as when the window goes with the sheet open, leaves no caller waiting.
class UnlessTaken final {
public:
    explicit UnlessTaken(std::shared_ptr<PagedSheetCall> call) : m_call(std::move(call)) {}
    UnlessTaken(const UnlessTaken&) = delete;
    UnlessTaken& operator=(const UnlessTaken&) = delete;
    ~UnlessTaken()
    {
        if (m_call)
            m_call->finish(std::nullopt);
    }

    // Moving out leaves the member null, so the destructor no longer finishes the call; the taker
    // must now see to its end.
    [[nodiscard]] std::shared_ptr<PagedSheetCall> take() { return std::move(m_call); }

private:
    std::shared_ptr<PagedSheetCall> m_call;
};

QCoro::Task<void> awaitPresentation(QCoro::Task<toolkit::RouteResult> pushed,
                                    std::shared_ptr<PagedSheetCall> call,
                                    std::shared_ptr<PagedSheetPresentation> presentation)
{
    // The call and presentation are held by value in the coroutine, so both live until the route
    // completes. `replacing` is read only after the wait, since it may be set at any time while
    // the sheet is open.
    const toolkit::RouteResult result = co_await std::move(pushed);
    presentation->closed = true;
    if (!presentation->replacing)
        call->finish(result);
}

// Shows the call's sheet in one form, with a fresh presentation record. It runs for the first
// showing and again for each replacement, and ends the call with no result if the caller has gone
// in the meantime.
void presentPagedSheet(std::shared_ptr<PagedSheetCall> call, bool isMobile)
{
    if (!call->caller.isPresent()) {
        call->finish(std::nullopt);
        return;
    }
    auto presentation = std::make_shared<PagedSheetPresentation>();
    // Taken now because onDispose may run when the caller's context no longer exists.
    toolkit::FrameScheduler* scheduler = &call->caller.context->scheduler();
    auto onLayoutChange = [call, presentation, isMobile](toolkit::BuildContext& home) {
        if (presentation->replacing || !home.isMounted() || !call->caller.isPresent())
            return;
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(home);
        // pop() removes the top route, so with another route above the sheet it would take the
        // wrong one. The sheet then keeps its form until a later build finds the mismatch again.
        if (!route || !route->isCurrent())
            return;
        // The flag must be set before the pop, or the old push would end the call with an empty
        // result. For example, a side sheet (isMobile false) in a narrowed window is flagged,
        // popped, and presented again with isMobile true; the caller goes on waiting.
        presentation->replacing = true;
        route->navigator()->pop();
        presentPagedSheet(call, !isMobile);
    };
    // Dropped with its navigator rather than closed: present it again after the frame.
    auto onDispose = [call, presentation, scheduler] {
        if (presentation->replacing || presentation->closed)
            return;
        presentation->replacing = true;
        // The guard cannot be copied, so it is shared to fit in a copyable callback. If the
        // scheduler discards the callback unrun, the last reference goes and the guard ends the
        // call.
        auto unlessTaken = std::make_shared<UnlessTaken>(call);
        scheduler->addPostFrameCallback([unlessTaken](toolkit::FrameTime) {
            std::shared_ptr<PagedSheetCall> call = unlessTaken->take();
            if (!call->caller.isPresent()) {
                call->finish(std::nullopt);
                return;
            }
            // The form is read afresh, as the window may have changed size since the dropped sheet
            // was shown.
            presentPagedSheet(call, ViewScope::readIsMobile(*call->caller.context));
        });
        scheduler->scheduleFrame();
    };
    // Wraps the caller's content for either form. The scroll controller is the snap sheet's own,
    // and null in a side sheet, so the builder must accept null.
    auto home = [call, isMobile, onLayoutChange, onDispose](toolkit::BuildContext& context,
                                                            toolkit::ScrollController* scroll) {
        return std::make_shared<PagedSheetHome>(isMobile, onLayoutChange, onDispose,
                                                call->builder(context, scroll));
    };
    toolkit::BuildContext& caller = *call->caller.context;
    const toolkit::Color barrier = barrierColor(colorSchemeOf(caller));
    const QString label = UiLocalizations::of(caller).close();
    toolkit::NavigatorState& navigator = hostNavigatorOf(caller);
    // Called on the spot, only to choose between the two routes in one expression. The initial
    // scroll offset is used by the snap sheet alone, and applies again each time that form is
    // presented.
    QCoro::Task<toolkit::RouteResult> pushed = [&]() {
        if (isMobile)
            return navigator.push(std::make_shared<SnapSheetRoute>(
                [home](toolkit::BuildContext& context, toolkit::ScrollController& scroll) {
                    return home(context, &scroll);
                },
                barrier, label,
                SnapSheetOptions{.initialScrollOffset = call->initialScrollOffset}));
        return navigator.push(std::make_shared<ModalSideSheetRoute>(
            std::nullopt, label, label,
            [home](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<SheetProvider>(
                    SheetType::SideSheet,
                    std::make_shared<BuiltContent>(
                        [home](toolkit::BuildContext& inner) { return home(inner, nullptr); }));
            },
            barrier));
    }();
    // Nobody waits for this task. It reports to the call, which the caller awaits separately, so
    // one call can outlast several presentations.
    reactive::spawn(awaitPresentation(std::move(pushed), call, presentation), "paged sheet");
}

QCoro::Task<toolkit::RouteResult> awaitPagedSheet(std::shared_ptr<PagedSheetCall> call)
{
    co_return co_await call->result;
}

} // namespace

PagedSheetRoute::PagedSheetRoute(toolkit::PageBuilder builder) : m_builder(std::move(builder)) {}

PagedSheetRoute::~PagedSheetRoute() = default;

toolkit::ComponentPtr PagedSheetRoute::buildPage(toolkit::BuildContext& context)
{
    // Made at the first build that finds a factory and kept from then on, so a rebuild does not
    // lose the scroll position. Without a factory the page gets no primary controller from here,
    // and the next build looks again.
    if (!m_scrollController)
        if (const SheetScrollFactory* factory = SheetScrollScope::factoryOf(context);
            factory && *factory)
            m_scrollController = (*factory)(0.0);
    toolkit::ComponentPtr page = m_builder(context);
    if (m_scrollController)
        page = std::make_shared<toolkit::PrimaryScrollController>(m_scrollController.get(),
                                                                  std::move(page));
    // routeSizes() is null when no table is attached or it has gone with its box; the boundary
    // then receives an empty weak pointer.
    return contentBoundary(routeSizes(), *this, std::move(page));
}

// Picks the page card's corners by the kind of sheet around it. In a bottom sheet, corners given
// by a SheetCornersScope come before the usual ones; without a sheet, and in pages and side
// sheets, the default radius is used.
toolkit::BorderRadius PagedSheetRoute::cardRadius(toolkit::BuildContext& context) const
{
    const SheetProvider* sheet = SheetProvider::maybeOf(context);
    if (!sheet)
        return {};
    switch (sheet->type()) {
    case SheetType::BottomSheet:
        return SheetCornersScope::maybeOf(context).value_or(bottomSheetCornersOf(context));
    case SheetType::FormSheet:
        if (auto* form =
                dynamic_cast<const toolkit::RoundedSuperellipseBorder*>(formSheetShape().get()))
            return form->radius();
        return {};
    case SheetType::Page:
    case SheetType::SideSheet:
        return {};
    }
    return {};
}

BarItems PagedSheetRoute::updateBarItems()
{
    // Publishes an empty set of items, so a page of this kind puts nothing of its own in the bar.
    const BarItems items;
    publishBarItems(items);
    return items;
}

toolkit::ComponentPtr PagedSheetRoute::buildTransitions(toolkit::BuildContext& context,
                                                        toolkit::Animation<double>&,
                                                        toolkit::Animation<double>&,
                                                        toolkit::ComponentPtr child)
{
    // Neither animation is used here; the movement is left to cardTransition.
    return cardTransition(context, toolkit::Color(0x00000000), std::move(child));
}

void PagedSheetRoute::install()
{
    CardRoute::install();
    // This must come before the hooks below can report anything, as routeSizes() is null until the
    // table is attached. The drag state is read through a callback, so each query sees the current
    // gesture.
    attachSizes(*this, [this] { return m_dragBack.isDragging(); });
}

void PagedSheetRoute::didAdd()
{
    CardRoute::didAdd();
    // The table may be missing, or gone with its navigator's box before the route, so this hook
    // and those below check it each time.
    if (const auto sizes = routeSizes())
        sizes->routeAdded(*this);
}

void PagedSheetRoute::didPush()
{
    CardRoute::didPush();
    if (const auto sizes = routeSizes())
        sizes->routePushed(*this);
}

void PagedSheetRoute::didChangeNext(toolkit::Route* next)
{
    CardRoute::didChangeNext(next);
    // A route that is no longer active passes null, so that a drag of the route above does not aim
    // at the size of a page that has left.
    if (const auto sizes = routeSizes())
        sizes->routeAboveChanged(*this, isActive() ? next : nullptr);
}

void PagedSheetRoute::didPopNext(toolkit::Route* next)
{
    CardRoute::didPopNext(next);
    // Here `next` is the route above that is leaving, and this route is the one being uncovered,
    // whose size the box now moves towards.
    if (const auto sizes = routeSizes())
        sizes->revealFrom(*this, next);
}

// Undoes install in reverse order: the sizes were attached after the base class was installed, so
// they are detached before it is disposed.
void PagedSheetRoute::dispose()
{
    // The scroll controller stays until the route goes: the page may outlive this by a frame.
    detachSizes();
    CardRoute::dispose();
}

std::unique_ptr<toolkit::State> NestedPagedSheet::createState() const
{
    return std::make_unique<NestedPagedSheetState>();
}

// Not a coroutine itself, so the sheet is presented before this returns and the context reference
// is not carried into a suspended frame. The returned task holds the shared call, and yields no
// result if the caller goes before a sheet can be presented again.
QCoro::Task<toolkit::RouteResult> showPagedSheet(toolkit::BuildContext& context,
                                                 PagedSheetBuilder builder,
                                                 double initialScrollOffset)
{
    auto call = std::make_shared<PagedSheetCall>();
    // The lifetime is stored beside the pointer, because later presentations may come long after
    // the caller's component has gone.
    call->caller = {&context, context.lifetime()};
    call->builder = std::move(builder);
    call->initialScrollOffset = initialScrollOffset;
    presentPagedSheet(call, ViewScope::readIsMobile(context));
    return awaitPagedSheet(std::move(call));
}

} // namespace lumiq
