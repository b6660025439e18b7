#pragma once

#include "bench/offscreen_application.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scrollable.h"

#include <QCoreApplication>
#include <QSizeF>

#include <chrono>
#include <functional>

namespace bench {

// The English words, loaded once for every page of a bench.
inline const std::shared_ptr<const l10n::AppLocalizations>& englishWords()
{
    static const auto words = l10n::AppLocalizations::load(
        std::make_shared<l10n::MessageRegistry>(), l10n::Locale{"en", {}, {}});
    return words;
}

// The kit's light desktop theme, made once.
inline const std::shared_ptr<const lumiq::ThemeData>& lightThemeData()
{
    static const std::shared_ptr<const lumiq::ThemeData> theme = lumiq::ThemeData::create(
        {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF6750A4),
         .platform = lumiq::TargetPlatform::Windows});
    return theme;
}

// A desktop window of `size` in the kit's light theme with the English words around `content`.
inline toolkit::ComponentPtr lightEnglishWindow(QSizeF size, toolkit::ComponentPtr content)
{
    return std::make_shared<lumiq::Theme>(
        lightThemeData(),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(englishWords()),
            std::make_shared<lumiq::TextScaleMeasure>(
                std::make_shared<lumiq::ViewScope>(size, false, QSizeF(), std::move(content)))));
}

// Runs the event loop and the microtasks until `done`: for work a database worker answers.
inline void processEventsUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        reactive::MicrotaskQueue::main().drain();
    }
}

// A page as the first route of a navigator in a headless view, and what the page benches look
// for in it: its frame's options and the controller its list scrolls with.
class PageStage {
public:
    PageStage(QSizeF size, double devicePixelRatio, std::chrono::milliseconds frameTime)
        : view(size, devicePixelRatio), m_frameTime(frameTime)
    {}

    // Shows `page` inside what `around` wraps the navigator in (theme, words, view scope).
    void show(toolkit::ComponentPtr page,
              const std::function<toolkit::ComponentPtr(toolkit::ComponentPtr)>& around)
    {
        toolkit::NavigatorOptions options;
        options.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([page](toolkit::BuildContext&) { return page; });
        view.setContent(around(std::make_shared<toolkit::Navigator>(options, navigator.key())));
    }
    // Runs frames until nothing is scheduled or pending.
    void rest()
    {
        reactive::MicrotaskQueue::main().drain();
        while (!view.isIdle())
            view.advance(m_frameTime);
    }
    [[nodiscard]] toolkit::Element* find(const std::function<bool(toolkit::Element&)>& accept)
    {
        toolkit::Element* found = nullptr;
        visit(*dynamic_cast<toolkit::Element*>(navigator.currentContext()),
              [&](toolkit::Element& element) {
                  if (!found && accept(element))
                      found = &element;
              });
        return found;
    }
    [[nodiscard]] const ui::ScaffoldOptions& frame()
    {
        toolkit::Element* element = find([](toolkit::Element& at) {
            return dynamic_cast<const ui::Scaffold*>(&at.component()) != nullptr;
        });
        return static_cast<const ui::Scaffold&>(element->component()).options();
    }
    [[nodiscard]] toolkit::ScrollController& controller()
    {
        toolkit::Element* element = find([](toolkit::Element& at) {
            const auto* scrollable = dynamic_cast<const toolkit::Scrollable*>(&at.component());
            return scrollable && scrollable->options().controller;
        });
        return *static_cast<const toolkit::Scrollable&>(element->component()).options().controller;
    }

    // Made before the view, which needs it.
    QGuiApplication& application = offscreenApplication();
    toolkit::HeadlessView view;
    toolkit::GlobalKey navigator;

private:
    static void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
    {
        each(at);
        at.visitChildren([&each](toolkit::Element& child) { visit(child, each); });
    }

    std::chrono::milliseconds m_frameTime;
};

} // namespace bench
