/*
 * Runs a script's main function in a JavaScript engine of its own on a background thread, passing
 * configuration and result as JSON text. One watchdog thread times the run from evaluating the
 * source to printing the result, and interrupts the engine when the limit passes. Evaluating,
 * parsing, calling and printing all go through one check that turns a timeout or a script error
 * into a coded failure.
 */
#include "app/core/native/script_evaluator.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"
#include "reactive/run_in_background.h"

#include <QJSEngine>
#include <QJSValue>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace core {

namespace {

struct Script {
    std::string configJson;
    std::string source;
    std::chrono::milliseconds limit;
};

// Interrupts the engine when the limit passes before the run ends.
class Watchdog final {
public:
    Watchdog(QJSEngine& engine, std::chrono::milliseconds limit)
        : m_thread([this, &engine, limit] {
              std::unique_lock lock(m_mutex);
              // The predicate lets a run that ended before this wait began return at once; a false
              // answer means the limit passed.
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  m_fired = true;
                  engine.setInterrupted(true);
              }
          })
    {}
    ~Watchdog()
    {
        {
            // The lock is released before the join, because the thread needs the mutex to leave
            // its wait.
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    [[nodiscard]] bool fired()
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    // Declared last: the thread starts during construction and uses the members above.
    std::thread m_thread;
};

std::string run(const Script& script)
{
    QJSEngine engine;
    // Declared after the engine, so it is destroyed first and its thread has ended before the
    // engine goes.
    Watchdog watchdog(engine, script.limit);
    const QJSValue json = engine.globalObject().property(QStringLiteral("JSON"));
    const auto check = [&](const QJSValue& value) {
        // Asked first, because an interrupted run also yields an error value, which would
        // otherwise be reported as the script's own.
        if (watchdog.fired())
            throw records::CodedFailure(core::codes::kScriptTimeout,
                                        "script exceeded " + std::to_string(script.limit.count()) +
                                            "ms");
        if (value.isError())
            throw records::CodedFailure(core::codes::kScriptError, value.toString().toStdString());
        return value;
    };
    // The script's own last statement answers its main: one bound with const or let, as the
    // new script's template binds it, lives in the script's scope, not on the global object.
    const QJSValue main =
        check(engine.evaluate(QString::fromStdString(script.source) +
                              QStringLiteral("\n;typeof main === 'undefined' ? undefined : main")));
    if (!main.isCallable())
        throw records::CodedFailure(core::codes::kScriptWithoutMain, "script has no main function");
    const QJSValue config = check(
        json.property(QStringLiteral("parse")).call({QString::fromStdString(script.configJson)}));
    const QJSValue result = check(main.call({config}));
    const QJSValue text = check(json.property(QStringLiteral("stringify")).call({result}));
    // stringify answers undefined for undefined or a function, while null becomes the text null
    // and passes.
    if (text.isUndefined())
        throw records::CodedFailure(core::codes::kScriptWithoutResult, "script returned nothing");
    return text.toString().toStdString();
}

} // namespace

QCoro::Task<std::string> evaluateScript(std::string configJson, std::string script,
                                        std::chrono::milliseconds limit)
{
    co_return co_await reactive::runInBackground(
        [](Script job) { return run(job); },
        Script{std::move(configJson), std::move(script), limit});
}

} // namespace core
