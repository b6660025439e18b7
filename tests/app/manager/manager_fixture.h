#pragma once

#include "app/common/common_print.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace manager_test {

// The page the managers wrap: a small box that lets a test look at the context it is built in.
class ProbeChild final : public toolkit::StatelessComponent {
public:
    using Probe = std::function<void(toolkit::BuildContext&)>;
    explicit ProbeChild(Probe probe = {}) : m_probe(std::move(probe)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        if (m_probe)
            m_probe(context);
        return toolkit::ConstrainedBox::sized(10, 10);
    }

private:
    Probe m_probe;
};

// A view with managers mounted around a plain child, on the view's virtual clock: frames run
// when the test moves the clock or pumps, and the container's after-frame work runs with them.
// Banners and log lines are recorded.
class ManagerFixture : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    explicit ManagerFixture(std::vector<reactive::Override> overrides = {})
        : container(withDialogs(std::move(overrides)), view.timers())
    {
        dialogs.setPresenter(presenter);
        container.setAfterFrameHook([this](std::function<void()> callback) {
            view.scheduler().addPostFrameCallback(
                [callback = std::move(callback)](toolkit::FrameTime) { callback(); });
            view.scheduler().scheduleFrame();
        });
        common::commonPrint().setSink([this](const models::Log& log) { logs.push_back(log); });
    }
    ~ManagerFixture() override
    {
        unmount();
        common::commonPrint().setSink({});
    }

    [[nodiscard]] static toolkit::ComponentPtr testChild(ProbeChild::Probe probe = {})
    {
        return std::make_shared<ProbeChild>(std::move(probe));
    }
    void mount(toolkit::ComponentPtr managers)
    {
        view.setContent(std::move(managers));
        view.pump();
    }
    // Fixtures whose ports die before the view call it first.
    void unmount()
    {
        view.setContent(toolkit::ConstrainedBox::sized(1, 1));
        view.pump();
    }
    // The recorded dialogs go to every container the fixture makes.
    std::vector<reactive::Override> withDialogs(std::vector<reactive::Override> overrides)
    {
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return overrides;
    }
    // Lets queued events and microtasks run once.
    static void flushEvents()
    {
        QCoreApplication::processEvents();
        reactive::MicrotaskQueue::main().drain();
    }
    [[nodiscard]] int logsContaining(const std::string& text) const
    {
        return int(std::ranges::count_if(logs, [&](const models::Log& log) {
            return log.payload.find(text) != std::string::npos;
        }));
    }

    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    toolkit::HeadlessView view{QSizeF(800, 600)};
    reactive::Container container;
    std::vector<models::Log> logs;
};

} // namespace manager_test
