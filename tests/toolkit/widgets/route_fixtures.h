#pragma once

#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include "tests/support/toolkit/input_scene.h"

#include <string>
#include <vector>

namespace toolkit::testing {

// A page route that writes its hooks into a shared log as "<name> <hook>".
class LoggedPage final : public PageRoute {
public:
    LoggedPage(std::string name, std::vector<std::string>& log, PageBuilder builder,
               PageRouteOptions options = {})
        : PageRoute(std::move(builder), std::move(options)), m_name(std::move(name)), m_log(log)
    {}

protected:
    void didPush() override
    {
        m_log.push_back(m_name + " pushed");
        PageRoute::didPush();
    }
    bool didPop(const RouteResult& result) override
    {
        m_log.push_back(m_name + " popped");
        return PageRoute::didPop(result);
    }
    void didChangeNext(Route* next) override
    {
        m_log.push_back(m_name + " next changed");
        PageRoute::didChangeNext(next);
    }
    void didPopNext(Route* next) override
    {
        m_log.push_back(m_name + " route above popped");
        PageRoute::didPopNext(next);
    }
    void dispose() override
    {
        m_log.push_back(m_name + " disposed");
        PageRoute::dispose();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

inline std::shared_ptr<PageRoute> pageOf(Color color, PageRouteOptions options = {})
{
    return std::make_shared<PageRoute>([color](BuildContext&) { return filled(color); },
                                       std::move(options));
}

// A popup showing a 100×100 box in the middle of the view.
inline std::shared_ptr<PopupRoute> popupOf(Dismissible dismissible,
                                           RequestFocus requestFocus = RequestFocus::Yes)
{
    PopupRouteOptions options;
    options.barrierColor = Color(0x80000000);
    options.dismissible = dismissible;
    options.barrierLabel = "Close";
    options.requestFocus = requestFocus;
    return std::make_shared<PopupRoute>(
        [](BuildContext&) {
            return std::make_shared<Align>(ConstrainedBox::sized(100, 100, filled()));
        },
        options);
}

// A 400×400 view showing a navigator that starts with the route, with its first frame run.
struct NavigatorView {
    explicit NavigatorView(RoutePtr first, QSizeF size = QSizeF(400, 400))
        : view(std::make_unique<HeadlessView>(size))
    {
        NavigatorOptions options;
        options.initialRouteObject = std::move(first);
        view->setContent(std::make_shared<Navigator>(options, key.key()));
        view->pump();
    }

    [[nodiscard]] NavigatorState& navigator() const { return *key.currentState<NavigatorState>(); }
    // Runs the frames of a transition to its end.
    void settle() const { view->advance(std::chrono::milliseconds(1000)); }

    GlobalKey key;
    std::unique_ptr<HeadlessView> view;
};

} // namespace toolkit::testing
