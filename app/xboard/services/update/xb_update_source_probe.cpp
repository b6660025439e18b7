#include "app/xboard/services/update/xb_update_source_probe.h"

#include "app/xboard/services/update/update_sample_client.h"
#include "reactive/cancel_token.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <QString>

#include <algorithm>
#include <set>

namespace xbpanel {

struct XbUpdateSourceProbe::State {
    State(std::shared_ptr<UpdateSampleClient> client, reactive::TimerService& timers)
        : client(std::move(client)), timers(timers)
    {}

    std::shared_ptr<UpdateSampleClient> client;
    reactive::TimerService& timers;
    std::vector<std::string> candidates;
    std::size_t cursor = 0;
    int activeWorkers = 0;
    std::set<std::size_t> reachable;
    std::vector<reactive::CancelToken> tokens;
    reactive::Milliseconds startedAt{0};
    reactive::TimerHandle budgetTimer;
    bool started = false;
    bool finished = false;
    reactive::SharedCompleter<std::vector<std::string>> result;

    [[nodiscard]] bool isOpen() const
    {
        return started && !finished && timers.now() - startedAt < kBudget;
    }

    void finish()
    {
        if (std::exchange(finished, true))
            return;
        budgetTimer.cancel();
        for (reactive::CancelToken& token : std::exchange(tokens, {}))
            token.cancel("update GET round finished");
        client.reset();
        std::vector<std::string> ranked;
        for (std::size_t index : reachable)
            ranked.push_back(candidates[index]);
        for (std::size_t index = 0; index < candidates.size(); ++index)
            if (!reachable.contains(index))
                ranked.push_back(candidates[index]);
        result.complete(std::move(ranked));
    }
};

namespace source_probe {

using State = XbUpdateSourceProbe::State;

// A page, not a file: what a mirror sends when the download is gone or behind a login.
bool looksLikeWebPage(const QByteArray& body)
{
    // One character per byte, so that white space is judged as a Latin-1 text would be.
    qsizetype first = 0;
    while (first < body.size() && QChar::fromLatin1(body[first]).isSpace())
        ++first;
    const QByteArray start = body.mid(first, 14).toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

bool deliversFile(const UpdateSample& sample)
{
    if (sample.status != 200 && sample.status != 206)
        return false;
    const QByteArray& type = sample.contentType;
    if (type.startsWith("text/") || type.contains("json") || type.contains("xml"))
        return false;
    return !sample.body.isEmpty() && !looksLikeWebPage(sample.body);
}

QCoro::Task<bool> tryCandidate(std::shared_ptr<State> state, std::string url)
{
    reactive::CancelToken token;
    state->tokens.push_back(token);
    // Held here: finishing the run drops the probe's own reference while this request runs.
    const std::shared_ptr<UpdateSampleClient> client = state->client;
    bool passed = false;
    try {
        const QUrl address(QString::fromStdString(url));
        const UpdateSample sample = co_await client->sample(address, token);
        passed = state->isOpen() && deliversFile(sample);
    } catch (const std::exception&) {
        // A mirror that fails is simply tried last.
    }
    token.cancel("update GET probe finished");
    std::erase(state->tokens, token);
    co_return passed;
}

QCoro::Task<void> runWorker(std::shared_ptr<State> state)
{
    while (state->isOpen() && state->cursor < state->candidates.size()) {
        const std::size_t index = state->cursor++;
        const bool passed = co_await tryCandidate(state, state->candidates[index]);
        if (passed && state->isOpen())
            state->reachable.insert(index);
    }
    if (--state->activeWorkers == 0)
        state->finish();
}

} // namespace source_probe

XbUpdateSourceProbe::XbUpdateSourceProbe(std::shared_ptr<UpdateSampleClient> client,
                                         reactive::TimerService& timers)
    : m_state(std::make_shared<State>(std::move(client), timers))
{}

XbUpdateSourceProbe::~XbUpdateSourceProbe()
{
    cancel();
}

QCoro::Task<std::vector<std::string>> XbUpdateSourceProbe::probe(std::vector<std::string> urls)
{
    const std::shared_ptr<State> state = m_state;
    if (!std::exchange(state->started, true)) {
        for (std::string& url : urls)
            if (std::find(state->candidates.begin(), state->candidates.end(), url) ==
                state->candidates.end())
                state->candidates.push_back(std::move(url));
        state->startedAt = state->timers.now();
        if (state->candidates.empty()) {
            state->finish();
        } else {
            state->budgetTimer = state->timers.schedule(kBudget, [weak = std::weak_ptr(state)] {
                if (const auto alive = weak.lock())
                    alive->finish();
            });
            state->activeWorkers =
                std::min<int>(kWorkers, static_cast<int>(state->candidates.size()));
            for (int worker = 0; worker < state->activeWorkers; ++worker)
                reactive::spawn(source_probe::runWorker(state), "XbUpdateSourceProbe.worker");
        }
    }
    co_return co_await state->result;
}

void XbUpdateSourceProbe::cancel()
{
    m_state->finish();
}

bool XbUpdateSourceProbe::isOpen() const
{
    return m_state->isOpen();
}

} // namespace xbpanel
