/*
 * Provides fakes for the tray, window, system proxy queue, clipboard and process exit. Those that
 * take a Journal append to the same one, so a test can check the order of steps across them, as in
 * a shutdown. They keep only a reference, so the journal must outlive them. An entry is written
 * before the fake waits or fails, so it tells that a step was asked for, not that it finished.
 */
#pragma once

#include "app/providers/actions/clipboard_port.h"
#include "app/providers/actions/process_exit_port.h"
#include "app/providers/actions/system_proxy_queue_port.h"
#include "app/providers/actions/tray_port.h"
#include "app/providers/actions/window_port.h"

#include "reactive/shared_completer.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace providers_test {

// The order in which the fakes below were asked, by one shared journal.
using Journal = std::vector<std::string>;

// Fails an operation once `failure` is set, and waits while `gate` is set and open.
struct FakeBehaviour {
    std::exception_ptr failure;
    std::optional<reactive::SharedCompleter<void>> gate;

    // The gate comes first: with both fields set, the operation stays pending until the gate
    // completes and only then throws. With neither set it finishes without waiting. Nothing is
    // cleared here, so a later call meets the same failure.
    QCoro::Task<void> act() const
    {
        if (gate)
            co_await gate->future();
        if (failure)
            std::rethrow_exception(failure);
    }
};

class RecordingTray final : public providers::TrayPort {
public:
    explicit RecordingTray(Journal& journal) : m_journal(journal) {}

    QCoro::Task<void> update(models::TrayState state, models::Traffic traffic,
                             reactive::Container&) override
    {
        // Kept apart from the journal, so tray refreshes do not disturb the order of steps a test
        // compares.
        updates.emplace_back(state, traffic);
        co_return;
    }
    QCoro::Task<void> hide() override
    {
        m_journal.push_back("tray hidden");
        co_await hiding.act();
    }
    bool isShown() const override { return shown; }

    // Set by the test alone; hide() does not change it.
    bool shown = true;

    std::vector<std::pair<models::TrayState, models::Traffic>> updates;
    FakeBehaviour hiding;

private:
    Journal& m_journal;
};

class RecordingWindow final : public providers::WindowPort {
public:
    explicit RecordingWindow(Journal& journal) : m_journal(journal) {}

    bool exists() const override { return present; }
    QCoro::Task<std::optional<models::WindowProps>> captureGeometry() override
    {
        m_journal.push_back("geometry captured");
        co_await capturing.act();
        // Read after the wait, so a value set while the capture is held is still the one returned.
        co_return geometry;
    }
    // Hiding and minimizing have no FakeBehaviour, so a test cannot hold them or make them fail.
    QCoro::Task<void> hide() override
    {
        m_journal.push_back("window hidden");
        co_return;
    }
    QCoro::Task<void> minimize() override
    {
        m_journal.push_back("window minimized");
        co_return;
    }
    QCoro::Task<void> close() override
    {
        m_journal.push_back("window closed");
        co_await closing.act();
    }

    bool present = true;
    std::optional<models::WindowProps> geometry;
    FakeBehaviour capturing;
    FakeBehaviour closing;

private:
    Journal& m_journal;
};

class RecordingProxyQueue final : public providers::SystemProxyQueuePort {
public:
    explicit RecordingProxyQueue(Journal& journal) : m_journal(journal) {}

    QCoro::Task<void> stop() override
    {
        m_journal.push_back("system proxy stopped");
        co_await stopping.act();
    }

    FakeBehaviour stopping;

private:
    Journal& m_journal;
};

class RecordingClipboard final : public providers::ClipboardPort {
public:
    void setText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class RecordingProcessExit final : public providers::ProcessExitPort {
public:
    explicit RecordingProcessExit(Journal& journal) : m_journal(journal) {}

    // Returns to its caller, so the test goes on and code after the call still runs. exit(3) adds
    // "process exit 3" to the journal and 3 to codes.
    void exit(int code) override
    {
        m_journal.push_back("process exit " + std::to_string(code));
        codes.push_back(code);
    }
    std::vector<int> codes;

private:
    Journal& m_journal;
};

} // namespace providers_test
