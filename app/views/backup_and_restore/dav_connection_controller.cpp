/*
 * Pings the WebDAV server when its settings change and passes the outcome to listeners. An update
 * first replaces the client, then pings only if something besides the file name differs from the
 * last checked settings. A generation number, raised by each new check and by dispose, decides
 * whether a finished ping may still report.
 */
#include "app/views/backup_and_restore/dav_connection_controller.h"

#include "app/common/network/dav_client.h"
#include "app/common/network/dav_transport.h"

namespace views::backup_and_restore {

namespace {

// The settings a check depends on: the file name only says where transfers go.
std::optional<models::DAVProps> withoutFileName(std::optional<models::DAVProps> settings)
{
    if (settings)
        settings->fileName.clear();
    return settings;
}

// Settings stored by older versions may hold an address that no longer parses; such a server
// cannot be reached.
std::shared_ptr<::network::DAVClient> clientFor(const std::optional<models::DAVProps>& settings,
                                                const ::network::HttpOverrides* certificateRule)
{
    if (!settings || !::network::isDavAddress(settings->uri))
        return nullptr;
    return std::make_shared<::network::DAVClient>(*settings, certificateRule);
}

} // namespace

void DAVConnectionController::addListener(Listener listener)
{
    if (!m_disposed)
        m_listeners.push_back(std::move(listener));
}

QCoro::Task<void> DAVConnectionController::update(std::optional<models::DAVProps> settings)
{
    // Both are replaced before the early return below, so a changed file name reaches the
    // transfers although no check runs.
    m_clientSettings = settings;
    m_client = clientFor(settings, m_certificateRule);
    const auto checked = withoutFileName(std::move(settings));
    // Without m_fed, a first update with no settings would equal the empty m_checked and never
    // report false.
    if (m_fed && checked == m_checked)
        co_return;
    m_checked = checked;
    m_fed = true;
    const std::uint64_t generation = ++m_generation;
    setValue(std::nullopt);

    bool answered = false;
    // The local pointer keeps this client alive through the ping even if a later update replaces
    // m_client.
    if (const std::shared_ptr<::network::DAVClient> client = m_client) {
        const auto watch = m_lifetime.watch();
        auto pinging = client->ping();
        answered = co_await std::move(pinging);
        // The controller may be gone after the wait, so no member is read before this test.
        if (!watch.isAlive())
            co_return;
    }
    // If a second update raises the generation from 1 to 2 during the first ping, the first finds
    // 1 against 2 and stays silent.
    if (!m_disposed && generation == m_generation)
        setValue(answered);
}

void DAVConnectionController::dispose()
{
    m_disposed = true;
    ++m_generation;
    m_listeners.clear();
}

void DAVConnectionController::setValue(std::optional<bool> value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Iterates over a copy, since a listener may add another or call dispose, which changes
    // m_listeners.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener& listener : listeners)
        listener(value);
}

} // namespace views::backup_and_restore
