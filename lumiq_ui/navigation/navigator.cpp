#include "lumiq_ui/navigation/navigator.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/fade_page_route.h"

#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

namespace {

// Tells when the page it holds leaves the tree.
class DropWatch final : public toolkit::StatefulComponent {
public:
    DropWatch(std::function<void()> onDropped, toolkit::ComponentPtr child)
        : m_onDropped(std::move(onDropped)), m_child(std::move(child))
    {}

    [[nodiscard]] const std::function<void()>& onDropped() const { return m_onDropped; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::function<void()> m_onDropped;
    toolkit::ComponentPtr m_child;
};

class DropWatchState final : public toolkit::StateOf<DropWatch> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void dispose() override { component().onDropped()(); }
};

std::unique_ptr<toolkit::State> DropWatch::createState() const
{
    return std::make_unique<DropWatchState>();
}

// One opening of a page in the wide layout, until it is closed or its caller is gone.
struct Opening {
    reactive::SharedCompleter<toolkit::RouteResult> result;
    bool done = false;
};

// Where the caller stands: its context is used only while it still exists and the route around
// it is still in its navigator, so a caller whose page or place has gone is never touched.
struct Caller {
    toolkit::BuildContext* context = nullptr;
    std::weak_ptr<const void> lifetime;
    std::weak_ptr<toolkit::Route> route;

    [[nodiscard]] bool isPresent() const
    {
        auto alive = route.lock();
        return !lifetime.expired() && alive && alive->isActive() && context->isMounted();
    }
};

void open(const Caller& caller, toolkit::ComponentPtr page, std::shared_ptr<Opening> opening);

// Completes the opening with none unless it is taken first: a post-frame callback dropped
// unrun, as when the window goes with the page open, leaves no caller waiting.
class UnlessTaken final {
public:
    explicit UnlessTaken(std::shared_ptr<Opening> opening) : m_opening(std::move(opening)) {}
    UnlessTaken(const UnlessTaken&) = delete;
    UnlessTaken& operator=(const UnlessTaken&) = delete;
    ~UnlessTaken()
    {
        if (m_opening && !std::exchange(m_opening->done, true))
            m_opening->result.complete(std::nullopt);
    }

    [[nodiscard]] std::shared_ptr<Opening> take() { return std::move(m_opening); }

private:
    std::shared_ptr<Opening> m_opening;
};

QCoro::Task<void> awaitClose(std::shared_ptr<FadePageRoute> route, std::shared_ptr<Opening> opening)
{
    const toolkit::RouteResult result = co_await route->popped();
    // A page dropped with its navigator completes with none without having been popped: its
    // reopening answers instead.
    if (opening->done || (!result && !route->wasPopped()))
        co_return;
    opening->done = true;
    opening->result.complete(result);
}

void open(const Caller& caller, toolkit::ComponentPtr page, std::shared_ptr<Opening> opening)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(*caller.context);
    if (!navigator) {
        opening->done = true;
        opening->result.complete(std::nullopt);
        return;
    }
    toolkit::FrameScheduler* scheduler = &caller.context->scheduler();
    auto reopenIfDropped = [caller, page, opening, scheduler] {
        if (opening->done)
            return;
        auto unlessTaken = std::make_shared<UnlessTaken>(opening);
        scheduler->addPostFrameCallback([caller, page, unlessTaken](toolkit::FrameTime) {
            const std::shared_ptr<Opening> opening = unlessTaken->take();
            if (opening->done)
                return;
            if (!caller.isPresent()) {
                opening->done = true;
                opening->result.complete(std::nullopt);
                return;
            }
            open(caller, page, opening);
        });
        scheduler->scheduleFrame();
    };
    auto route = std::make_shared<FadePageRoute>([page, reopenIfDropped](toolkit::BuildContext&) {
        return std::make_shared<DropWatch>(reopenIfDropped, page);
    });
    reactive::spawn(awaitClose(route, opening), "base navigator page");
    (void)navigator->push(route);
}

QCoro::Task<toolkit::RouteResult> awaitOpening(std::shared_ptr<Opening> opening)
{
    co_return co_await opening->result;
}

QCoro::Task<toolkit::RouteResult> nothingOpened()
{
    co_return std::nullopt;
}

} // namespace

QCoro::Task<toolkit::RouteResult> BaseNavigator::push(toolkit::BuildContext& context,
                                                      toolkit::ComponentPtr page)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    if (ViewScope::readIsMobile(context)) {
        if (!navigator)
            return nothingOpened();
        auto route =
            std::make_shared<CardPageRoute>([page](toolkit::BuildContext&) { return page; });
        return navigator->push(std::move(route));
    }
    auto opening = std::make_shared<Opening>();
    toolkit::ModalRoute* around = toolkit::ModalRoute::enclosing(context);
    Caller caller{&context, context.lifetime(),
                  around ? around->weak_from_this() : std::weak_ptr<toolkit::Route>()};
    open(caller, std::move(page), opening);
    return awaitOpening(std::move(opening));
}

} // namespace lumiq
