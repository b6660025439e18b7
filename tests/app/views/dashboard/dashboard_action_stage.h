#pragma once

#include "app/providers/global_state.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/screen_actions.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/support/app/action_world.h"
#include "tests/support/await_task.h"
#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <functional>

namespace dashboard_test {

using namespace std::chrono_literals;

inline void visitStageElements(toolkit::Element& element,
                               const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitStageElements(child, visit);
    });
}

// The stand-in core as the core service shows it: a restart ends its process and starts a new
// one, or fails once when told to.
class RestartableStandin final : public core::CoreHandlerInterface {
public:
    explicit RestartableStandin(QStringList faults) : m_faults(std::move(faults))
    {
        m_core.emplace(m_faults);
    }

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        return m_core->handler.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        if (std::exchange(failNextRestart, false))
            throw records::CodedFailure(core::codes::kProcessLaunchFailed,
                                        "the core did not start");
        m_core.reset();
        m_core.emplace(m_faults);
        co_return core::CoreLifecycleResult{};
    }

    [[nodiscard]] core_test::ProxiedCore& current() { return *m_core; }
    [[nodiscard]] qint64 pid() const { return m_core->process.processId(); }

    bool failNextRestart = false;

private:
    QStringList m_faults;
    std::optional<core_test::ProxiedCore> m_core;
};

// Passes every call to the stand-in core and keeps what went out.
class RecordingCore final : public core::CoreHandlerInterface {
public:
    explicit RecordingCore(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        sent.emplace_back(method, arguments);
        ++inFlight;
        const InFlightCall call{inFlight};
        QCoro::Task<records::Json> answer = m_inner.invoke(method, std::move(arguments), timeout);
        co_return co_await answer;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    [[nodiscard]] std::vector<records::Json> argumentsOf(core::CoreMethod method) const
    {
        std::vector<records::Json> found;
        for (const auto& [sentMethod, arguments] : sent)
            if (sentMethod == method)
                found.push_back(arguments);
        return found;
    }

    std::vector<std::pair<core::CoreMethod, records::Json>> sent;
    int inFlight = 0;

private:
    struct InFlightCall {
        int& count;
        ~InFlightCall() { --count; }
    };

    core::CoreHandlerInterface& m_inner;
};

// The stand-in core behind a recording handler, made before the world that calls it.
struct StageCore {
    explicit StageCore(const QStringList& faults) : standin(faults) {}

    RestartableStandin standin;
    RecordingCore recorded{standin};
};

// The dashboard's cards over the real state layer: the profiles in SQLite, the setup and
// proxies actions wired as the application wires them, the core container that applies
// settings to the running core, and the stand-in core behind a recording handler.
class DashboardActionStage : public ::testing::Test,
                             protected providers_test::ActionTestServices,
                             protected StageCore,
                             protected test_support::ActionWorld {
protected:
    // `extra` holds what the program installs beside the state, as the pages the cards open.
    explicit DashboardActionStage(bool panelEnabled = false, const QStringList& faults = {},
                                  std::vector<reactive::Override> extra = {})
        : StageCore(faults), ActionWorld(*this, recorded, [&] {
              extra.push_back(providers::panelEnabledProvider.overrideWithValue(panelEnabled));
              return std::move(extra);
          }())
    {
        global.setContainer(container);
        // A setup without a current profile names the program in the core's User-Agent.
        global.setPackageInfo({.version = "1.4.0"});
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction});
    }
    // Lets the calls the actions still have out to the core (a restart goes on to refresh the
    // groups) come back while the core and the state they resume into are still there.
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
        finishWork([this] { return recorded.inFlight; });
    }

    void
    show(toolkit::ComponentPtr card,
         views::dashboard::DashboardDensity density = views::dashboard::DashboardDensity::Mobile,
         QSizeF size = {360, 160})
    {
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                QSizeF(400, 400), narrowWindow, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::make_shared<views::dashboard::DashboardDensityScope>(
                        density, 1.0,
                        std::make_shared<toolkit::Align>(
                            toolkit::ConstrainedBox::sized(size.width(), size.height(),
                                                           std::move(card)),
                            toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key())),
                    .theme = lumiq::testing::kitTheme()}))));
        view.advance(100ms);
    }
    toolkit::Element& element() { return *dynamic_cast<toolkit::Element*>(key.currentContext()); }
    // The first element whose component is a T and passes the test.
    template <typename T>
    toolkit::Element* find(const std::function<bool(const T&)>& test = {})
    {
        toolkit::Element* found = nullptr;
        visitStageElements(element(), [&](toolkit::Element& child) {
            const auto* shown = dynamic_cast<const T*>(&child.component());
            if (!found && shown && (!test || test(*shown)))
                found = &child;
        });
        return found;
    }
    std::vector<QString> texts()
    {
        std::vector<QString> shown;
        visitStageElements(element(), [&shown](toolkit::Element& child) {
            if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
                shown.push_back(text->span().toPlainText());
        });
        return shown;
    }
    bool shows(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    static QRectF boundsOf(toolkit::Element& shown)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(shown.findRenderObject());
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }
    void tapOn(toolkit::Element& shown)
    {
        view.tap(boundsOf(shown).center());
        view.advance(300ms);
    }

    toolkit::HeadlessView view{{400, 400}};
    toolkit::GlobalKey key;
    // Whether show() lays the card out as in the narrow layout.
    bool narrowWindow = false;
};

} // namespace dashboard_test
