#pragma once

#include "app/common/debouncer.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/container.h"
#include "reactive/timer_service.h"

#include <memory>

namespace providers_test {

// What every action test stands on: the English messages, recorded dialogs, a virtual clock
// with its debouncer and a fake core. Test fixtures derive from it first, so that all of it
// outlives their containers and actions.
class ActionTestServices {
public:
    ActionTestServices() { dialogs.setPresenter(presenter); }

    // Runs the task on the event loop until it ends, so that queued steps get their turns.
    template <typename T>
    static auto outcome(QCoro::Task<T> task)
    {
        auto pending = test_support::start(std::move(task));
        test_support::processUntil([&] { return pending->done; });
        return pending;
    }

    // How a test's container hands the recorded dialogs to the actions.
    [[nodiscard]] reactive::Override dialogsOverride()
    {
        return providers::dialogsProvider.overrideWithValue(&dialogs);
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    presentation::Dialogs dialogs{*words};
    reactive::VirtualTimerService timers;
    common::Debouncer debouncer{timers};
    FakeCoreHandler core;
};

} // namespace providers_test
