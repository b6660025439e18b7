#include "app/xboard/client/recovering_token_storage.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/client/secure_key_store.h"
#include "app/xboard/client/token_storage_error.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/util/aes_gcm.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "reactive/with_timeout.h"

#include <QCoroFuture>
#include <QUrl>

#include <nlohmann/json.hpp>

namespace xbpanel::client {
namespace {

using Json = nlohmann::ordered_json;

reactive::SharedCompleter<void> completedHead()
{
    reactive::SharedCompleter<void> head;
    head.complete();
    return head;
}

TokenStorageError stateError(const records::CodeEntry& code, const char* message)
{
    return TokenStorageError(code, message);
}

bool isTimeout(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TokenStorageError& storageError) {
        return storageError.code() == codes::kSecureStoreTimeout.code;
    } catch (...) {
        return false;
    }
}

// Stands in when the system offers no secure store: every use is refused, so the storage
// moves to the fallback at its first use instead of reaching through a missing store.
class AbsentSecureKeyStore final : public SecureKeyStore {
public:
    QCoro::Task<std::optional<std::string>> read(std::string) override
    {
        refuse();
        co_return std::nullopt;
    }
    QCoro::Task<void> write(std::string, std::string) override
    {
        refuse();
        co_return;
    }
    QCoro::Task<void> remove(std::string) override
    {
        refuse();
        co_return;
    }

    static SecureKeyStore& instance()
    {
        static AbsentSecureKeyStore absent;
        return absent;
    }

private:
    [[noreturn]] static void refuse()
    {
        throw TokenStorageError(codes::kSecureStoreAbsent, "No secure key store on this system");
    }
};

QCoro::Task<void> settled(reactive::SharedCompleter<void> write)
{
    try {
        co_await write;
    } catch (const std::exception&) {
        // Only its end matters here; the writer's caller saw its error.
    }
}

} // namespace

std::shared_ptr<RecoveringTokenStorage> RecoveringTokenStorage::create(Setup setup)
{
    return std::shared_ptr<RecoveringTokenStorage>(new RecoveringTokenStorage(std::move(setup)));
}

RecoveringTokenStorage::RecoveringTokenStorage(Setup setup)
    : m_cipher(setup.key), m_baseKey(baseKeyFor(setup.flavorId)),
      m_onFallback(std::move(setup.onFallback)),
      m_secureStore(setup.secureStore ? *setup.secureStore : AbsentSecureKeyStore::instance()),
      m_preferences(*setup.preferences), m_timers(*setup.timers), m_queue(completedHead())
{}

std::string RecoveringTokenStorage::baseKeyFor(const std::string& flavorId)
{
    return "xb_access_token_v1_" +
           QUrl::toPercentEncoding(QString::fromStdString(flavorId)).toStdString();
}

template <typename T>
QCoro::Task<T> RecoveringTokenStorage::queued(std::function<QCoro::Task<T>()> body)
{
    std::function<QCoro::Task<T>()> step = [self = shared_from_this(), body = std::move(body)] {
        return initialisedThen<T>(self, body);
    };
    return m_queue.run<T>(std::move(step));
}

template <typename T>
QCoro::Task<T> RecoveringTokenStorage::initialisedThen(std::shared_ptr<RecoveringTokenStorage> self,
                                                       std::function<QCoro::Task<T>()> body)
{
    co_await self->ensureInitialized();
    co_return co_await body();
}

QCoro::Task<void> RecoveringTokenStorage::init()
{
    return queued<void>([]() -> QCoro::Task<void> { co_return; });
}

QCoro::Task<std::optional<std::string>> RecoveringTokenStorage::readToken()
{
    return queued<std::optional<std::string>>(
        [self = shared_from_this()] { return self->readBody(); });
}

QCoro::Task<void> RecoveringTokenStorage::writeToken(std::string token)
{
    return queued<void>(
        [self = shared_from_this(), token = std::move(token)] { return self->writeBody(token); });
}

QCoro::Task<void> RecoveringTokenStorage::deleteToken()
{
    return queued<void>([self = shared_from_this()] { return self->deleteBody(); });
}

QCoro::Task<void> RecoveringTokenStorage::ensureInitialized()
{
    if (m_initialized)
        co_return;
    co_await initialize();
    m_initialized = true;
}

QCoro::Task<void> RecoveringTokenStorage::initialize()
{
    const std::optional<Record> record = co_await readRecord();
    if (record) {
        if (record->backend == Backend::Fallback)
            notifyFallback();
        co_return;
    }
    bool secureWorks = true;
    try {
        co_await probe();
        co_await writeRecord(Backend::Secure, std::nullopt, std::nullopt);
    } catch (const std::exception&) {
        secureWorks = false;
    }
    if (!secureWorks) {
        co_await writeRecord(Backend::Fallback, std::nullopt, std::nullopt);
        notifyFallback();
    }
}

QCoro::Task<std::optional<std::string>> RecoveringTokenStorage::readBody()
{
    const std::optional<Record> record = co_await readRecord();
    if (!record)
        co_return std::nullopt;
    if (record->backend == Backend::Fallback) {
        if (!record->value)
            co_return std::nullopt;
        records::Result<std::string> token = m_cipher.decrypt(*record->value);
        if (!token) {
            co_await writeRecord(Backend::Fallback, std::nullopt, std::nullopt);
            co_return std::nullopt;
        }
        co_return std::move(token).value();
    }
    if (!record->key)
        co_return std::nullopt;
    const std::string itemKey = *record->key;
    std::exception_ptr failure;
    try {
        std::optional<std::string> token = co_await bounded(m_secureStore.read(itemKey));
        if (!token)
            throw stateError(codes::kTokenItemMissing, "Token storage item missing");
        m_currentItemKey = itemKey;
        m_cachedToken = token;
        co_return token;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    const std::optional<std::string> cached =
        m_currentItemKey == itemKey ? m_cachedToken : std::nullopt;
    if (isTimeout(failure) && !cached)
        co_return std::nullopt;
    co_await writeRecord(Backend::Fallback, std::nullopt, cached);
    notifyFallback();
    deleteQuietly(itemKey);
    co_return cached;
}

QCoro::Task<void> RecoveringTokenStorage::writeBody(std::string token)
{
    const std::optional<Record> record = co_await readRecord();
    const std::optional<std::string> previousItem = record ? record->key : std::nullopt;
    if (record && record->backend == Backend::Fallback) {
        co_await writeRecord(Backend::Fallback, std::nullopt, token);
        co_return;
    }
    const std::string fresh = freshItemKey();
    bool itemWritten = true;
    try {
        co_await writeItem(fresh, token);
    } catch (const std::exception&) {
        itemWritten = false;
    }
    if (!itemWritten) {
        co_await writeRecord(Backend::Fallback, std::nullopt, token);
        notifyFallback();
        deleteQuietly(previousItem);
        co_return;
    }
    std::exception_ptr recordFailure;
    try {
        co_await writeRecord(Backend::Secure, fresh, std::nullopt);
        m_currentItemKey = fresh;
        m_cachedToken = token;
    } catch (const std::exception&) {
        recordFailure = std::current_exception();
    }
    if (recordFailure) {
        co_await deleteUnlessRecorded(fresh);
        std::rethrow_exception(recordFailure);
    }
    deleteQuietly(previousItem);
}

QCoro::Task<void> RecoveringTokenStorage::deleteBody()
{
    const std::optional<Record> record = co_await readRecord();
    const Backend backend =
        record && record->backend == Backend::Fallback ? Backend::Fallback : Backend::Secure;
    co_await writeRecord(backend, std::nullopt, std::nullopt);
    deleteQuietly(record ? record->key : std::nullopt);
}

std::optional<RecoveringTokenStorage::Record>
RecoveringTokenStorage::parseRecord(const std::string& text) const
{
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto version = json.find("version");
    const auto backend = json.find("backend");
    if (version == json.end() || !version->is_number_integer() || version->get<long long>() != 2 ||
        backend == json.end() || !backend->is_string())
        return std::nullopt;
    Record record;
    if (*backend == "secure")
        record.backend = Backend::Secure;
    else if (*backend == "fallback")
        record.backend = Backend::Fallback;
    else
        return std::nullopt;
    const auto key = json.find("key");
    if (key != json.end() && !key->is_null()) {
        if (!key->is_string() || key->get<std::string>().rfind(m_baseKey + "_", 0) != 0)
            return std::nullopt;
        record.key = key->get<std::string>();
    }
    const auto value = json.find("value");
    if (value != json.end() && !value->is_null()) {
        if (!value->is_string())
            return std::nullopt;
        record.value = value->get<std::string>();
    }
    return record;
}

QCoro::Task<std::optional<RecoveringTokenStorage::Record>> RecoveringTokenStorage::readRecord()
{
    co_await m_preferences.reload();
    const std::optional<std::string> text = m_preferences.getString(recordKey());
    if (!text)
        co_return std::nullopt;
    std::optional<Record> record = parseRecord(*text);
    if (record)
        co_return record;
    // "Invalid token storage record": replaced by an empty fallback record; the user signs in
    // again.
    co_await writeRecord(Backend::Fallback, std::nullopt, std::nullopt);
    notifyFallback();
    co_return Record{};
}

QCoro::Task<void> RecoveringTokenStorage::writeRecord(Backend backend,
                                                      std::optional<std::string> itemKey,
                                                      std::optional<std::string> token)
{
    Json record = {{"version", 2}, {"backend", backend == Backend::Secure ? "secure" : "fallback"}};
    if (backend == Backend::Secure && itemKey)
        record["key"] = *itemKey;
    if (backend == Backend::Fallback && token)
        record["value"] = m_cipher.encrypt(*token);
    const std::string text = record.dump();
    const bool stored = co_await m_preferences.setString(recordKey(), text);
    co_await m_preferences.reload();
    if (!stored)
        throw stateError(codes::kTokenCommitRejected, "Token storage commit rejected");
    if (m_preferences.getString(recordKey()) != text)
        throw stateError(codes::kTokenCommitUnverified, "Token storage commit verification failed");
    if (!itemKey) {
        m_currentItemKey.reset();
        m_cachedToken.reset();
    }
}

void RecoveringTokenStorage::notifyFallback()
{
    if (std::exchange(m_fallbackNotified, true))
        return;
    if (m_onFallback)
        m_onFallback();
}

std::string RecoveringTokenStorage::freshItemKey() const
{
    return m_baseKey + "_" +
           secureRandomBytes(18).toBase64(QByteArray::Base64UrlEncoding).toStdString();
}

template <typename T>
QCoro::Task<T> RecoveringTokenStorage::bounded(QCoro::Task<T> task)
{
    std::function<T()> timedOut = []() -> T {
        throw TokenStorageError(codes::kSecureStoreTimeout, "Secure store did not answer in time");
    };
    co_return co_await reactive::withTimeout(std::move(task), m_timers, kSecureStoreTimeout,
                                             std::move(timedOut));
}

QCoro::Task<void> RecoveringTokenStorage::writeItem(std::string itemKey, std::string text)
{
    const reactive::SharedCompleter<void> write =
        reactive::SharedCompleter<void>::start(m_secureStore.write(itemKey, text));
    std::exception_ptr failure;
    QCoro::Task<void> verified = writtenAndReadBack(write, m_secureStore, itemKey, text);
    try {
        co_await bounded(std::move(verified));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The write may still land after the time-out: remove what it leaves once it ends.
    reactive::spawn(removeOnceSettled(shared_from_this(), write, itemKey),
                    "token storage late write clean-up");
    std::rethrow_exception(failure);
}

QCoro::Task<void> RecoveringTokenStorage::deleteItem(std::optional<std::string> itemKey)
{
    if (!itemKey)
        co_return;
    co_await bounded(m_secureStore.remove(*itemKey));
    const std::optional<std::string> remaining = co_await bounded(m_secureStore.read(*itemKey));
    if (remaining)
        throw stateError(codes::kTokenDeleteUnverified, "Token storage delete verification failed");
}

void RecoveringTokenStorage::deleteQuietly(std::optional<std::string> itemKey)
{
    if (!itemKey)
        return;
    reactive::spawn(deletedQuietly(shared_from_this(), *itemKey), "token storage quiet delete");
}

QCoro::Task<void> RecoveringTokenStorage::writtenAndReadBack(reactive::SharedCompleter<void> write,
                                                             SecureKeyStore& store,
                                                             std::string itemKey,
                                                             std::string expected)
{
    co_await write;
    const std::optional<std::string> stored = co_await store.read(itemKey);
    if (stored != expected)
        throw stateError(codes::kTokenWriteUnverified, "Token storage write verification failed");
}

QCoro::Task<void>
RecoveringTokenStorage::removeOnceSettled(std::shared_ptr<RecoveringTokenStorage> self,
                                          reactive::SharedCompleter<void> write,
                                          std::string itemKey)
{
    co_await settled(std::move(write));
    self->deleteQuietly(std::move(itemKey));
}

QCoro::Task<void>
RecoveringTokenStorage::deletedQuietly(std::shared_ptr<RecoveringTokenStorage> self,
                                       std::string itemKey)
{
    try {
        co_await self->deleteItem(std::move(itemKey));
    } catch (const std::exception&) {
        // Quiet by contract: an item the record does not name is never read again.
    }
}

QCoro::Task<void> RecoveringTokenStorage::deleteUnlessRecorded(std::string itemKey)
{
    std::optional<std::string> recorded;
    try {
        co_await m_preferences.reload();
        const std::optional<std::string> text = m_preferences.getString(recordKey());
        const std::optional<Record> record = text ? parseRecord(*text) : std::nullopt;
        recorded = record ? record->key : std::nullopt;
    } catch (const std::exception&) {
        recorded.reset();
    }
    if (recorded != itemKey)
        deleteQuietly(itemKey);
}

QCoro::Task<void> RecoveringTokenStorage::probe()
{
    const std::string itemKey = freshItemKey();
    std::exception_ptr failure;
    try {
        co_await writeItem(itemKey, kTokenStorageProbeText);
        co_await deleteItem(itemKey);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        deleteQuietly(itemKey);
        std::rethrow_exception(failure);
    }
}

} // namespace xbpanel::client
