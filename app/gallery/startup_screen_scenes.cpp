#include "app/gallery/startup_screen_scenes.h"

#include "app/common/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/models/settings/config.h"
#include "app/pages/init_error/init_error_screen.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/kit_ui_localizations.h"
#include "app/ui/localizations_scope.h"
#include "app/views/disclaimer/disclaimer_view.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/gallery/gallery_scenes.h"
#include "lumiq_ui/init_error_theme.h"
#include "lumiq_ui/l10n.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <chrono>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr double kScreenSceneGap = 16;

// Every render node of the view under `at`, in paint order.
void eachScreenRender(toolkit::RenderObject& at,
                      const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren([&visit](toolkit::RenderObject& child) { eachScreenRender(child, visit); });
}

QRectF screenBoundsOf(toolkit::RenderObject& node)
{
    auto& box = static_cast<toolkit::RenderBox&>(node);
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

void tapEveryText(toolkit::HeadlessView& view, const QString& text)
{
    std::vector<QPointF> centres;
    eachScreenRender(view.root().renderView(), [&](toolkit::RenderObject& node) {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&node);
            paragraph && paragraph->text().toPlainText() == text)
            centres.push_back(screenBoundsOf(node).center());
    });
    for (const QPointF& centre : centres) {
        view.tap(centre);
        view.advance(50ms);
    }
}

// One window of a screen with what it runs over: English words, fresh settings and a state
// container on the view's clock, in the brightness of the theme around it.
class ScreenWindow final : public toolkit::StatefulComponent {
public:
    using Build = std::function<ComponentPtr(reactive::Container&)>;

    ScreenWindow(QSizeF size, bool failureTheme, Build build)
        : m_size(size), m_failureTheme(failureTheme), m_build(std::move(build))
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool failureTheme() const { return m_failureTheme; }
    [[nodiscard]] const Build& content() const { return m_build; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    bool m_failureTheme;
    Build m_build;
};

class ScreenWindowState final : public toolkit::StateOf<ScreenWindow> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        const QSizeF size = component().size();
        if (!m_container) {
            m_container = std::make_unique<reactive::Container>(
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false),
                scheduler().timers());
            m_container->notifier(providers::viewSizeProvider)
                ->setState({size.width(), size.height()});
        }
        std::shared_ptr<const lumiq::ThemeData> theme =
            component().failureTheme()
                ? lumiq::initErrorThemeFor(dark ? lumiq::Brightness::Dark
                                                : lumiq::Brightness::Light)
                : lumiq::gallery::galleryTheme(dark ? lumiq::Brightness::Dark
                                                    : lumiq::Brightness::Light,
                                               lumiq::gallery::kDefaultSeed);
        toolkit::MediaFacts facts;
        facts.size = size;
        return toolkit::ConstrainedBox::sized(
            size.width(), size.height(),
            std::make_shared<toolkit::MediaScope>(
                facts,
                std::make_shared<l10n::LocalizationsScope>(
                    kLocale, l10n::LocalizationsScope::Resources().add(m_words).add(m_kitSource),
                    std::make_shared<lumiq::UiLocalizationsScope>(
                        m_kit, std::make_shared<lumiq::ViewScope>(
                                   size, size.width() <= 600, QSizeF(),
                                   std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                                       .home = component().content()(*m_container),
                                       .theme = theme,
                                       .themeMode = dark ? lumiq::ThemeMode::Dark
                                                         : lumiq::ThemeMode::Light}))))));
    }

private:
    static inline const l10n::Locale kLocale{"en", std::nullopt, std::nullopt};
    std::shared_ptr<l10n::MessageRegistry> m_messages = std::make_shared<l10n::MessageRegistry>();
    std::shared_ptr<const l10n::AppLocalizations> m_words =
        l10n::AppLocalizations::load(m_messages, kLocale);
    std::shared_ptr<const l10n::AppUiLocalizations> m_kitSource =
        std::make_shared<const l10n::AppUiLocalizations>(m_words);
    std::shared_ptr<const lumiq::UiLocalizations> m_kit =
        std::make_shared<const l10n::KitUiLocalizations>(m_kitSource);
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ScreenWindow::createState() const
{
    return std::make_unique<ScreenWindowState>();
}

ComponentPtr screenRow(std::vector<ComponentPtr> windows)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kScreenSceneGap;
    return toolkit::Flex::row(std::move(windows), row);
}

ComponentPtr failureWindow(QSizeF size)
{
    return std::make_shared<ScreenWindow>(size, true, [](reactive::Container&) -> ComponentPtr {
        return std::make_shared<init_error::InitErrorScreen>(init_error::InitErrorScreenOptions{
            .error = QStringLiteral("The settings could not be opened (preferences_unopened)"),
            .stackTrace = QStringLiteral("#0 settings::Preferences::cache()\n"
                                         "#1 startup::DesktopApplication::Parts::initApp()\n"
                                         "#2 startup::runMain()\n#3 main"),
            .clearData = []() -> QCoro::Task<void> { co_return; },
            .exit = []() -> QCoro::Task<void> { co_return; },
            .writeClipboard = [](const std::string&) {}});
    });
}

ComponentPtr disclaimerWindow(QSizeF size, bool consent)
{
    return std::make_shared<ScreenWindow>(size, false, [consent](reactive::Container& container) {
        return std::make_shared<disclaimer::DisclaimerView>(container, consent);
    });
}

} // namespace

void settleScreens(toolkit::HeadlessView& view)
{
    view.advance(1s);
    reactive::MicrotaskQueue::main().drain();
    view.advance(1s);
}

ComponentPtr initErrorScene()
{
    return screenRow({failureWindow({1280, 720}), failureWindow({400, 720})});
}

void copyTheFailureDetails(toolkit::HeadlessView& view)
{
    settleScreens(view);
    tapEveryText(view, QStringLiteral("Copy"));
    view.advance(500ms);
}

ComponentPtr disclaimerScene()
{
    return screenRow({disclaimerWindow({1280, 720}, true), disclaimerWindow({600, 720}, true),
                      disclaimerWindow({600, 720}, false)});
}

ComponentPtr restatementScene()
{
    return disclaimerWindow({600, 720}, true);
}

void restateWrongly(toolkit::HeadlessView& view)
{
    settleScreens(view);
    tapEveryText(view, QStringLiteral("Agree"));
    settleScreens(view);
    toolkit::RenderObject* field = nullptr;
    eachScreenRender(view.root().renderView(), [&field](toolkit::RenderObject& node) {
        if (dynamic_cast<toolkit::RenderEditable*>(&node))
            field = &node;
    });
    if (!field)
        return;
    view.tap(screenBoundsOf(*field).center());
    view.advance(100ms);
    view.inputMethod({}, QStringLiteral("The Software itself does  not"));
    settleScreens(view);
}

} // namespace ui::gallery
