#pragma once

#include "app/xboard/client/aes_encrypted_token_cipher.h"
#include "app/xboard/config/xboard_config.h"
#include "xboard_sdk/core/async/serial_queue.h"
#include "xboard_sdk/core/auth/token_storage.h"

#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel::client {

class SecureKeyStore;

inline constexpr char kTokenStorageProbeText[] = "xboard-storage-probe";

// Keeps the panel token in the secure key store, and falls back for good to an AES-GCM copy
// inside a small record in the preferences when that store fails. The record
// ({"version": 2, "backend": "secure" | "fallback", "key" | "value"}) is written for every
// state change and read back to verify it. Operations run one at a time in call order, each
// after the first successful initialisation; a failed one does not block the next.
//
// A secure-store read that merely times out with no token known in this run answers null and
// changes nothing: a slow store is no proof of a broken one. Only a definite failure (missing
// item, refused read) moves the storage to the fallback.
class RecoveringTokenStorage final : public xboard::TokenStorage,
                                     public std::enable_shared_from_this<RecoveringTokenStorage> {
public:
    struct Setup {
        AesKey key{};
        std::string flavorId{};
        // Runs once, the first time the storage uses or switches to the fallback.
        std::function<void()> onFallback{};
        // Both outlive the storage. Without a secure store the token lives in the fallback.
        SecureKeyStore* secureStore = nullptr;
        settings::PreferenceCache* preferences = nullptr;
        reactive::TimerService* timers = nullptr;
    };

    [[nodiscard]] static std::shared_ptr<RecoveringTokenStorage> create(Setup setup);

    QCoro::Task<void> init() override;
    QCoro::Task<std::optional<std::string>> readToken() override;
    QCoro::Task<void> writeToken(std::string token) override;
    QCoro::Task<void> deleteToken() override;

    // "xb_access_token_v1_" and the percent-encoded flavor id.
    [[nodiscard]] static std::string baseKeyFor(const std::string& flavorId);
    [[nodiscard]] std::string recordKey() const { return m_baseKey + "_record_v2"; }

    static constexpr reactive::Milliseconds kSecureStoreTimeout{5000};

private:
    enum class Backend { Secure, Fallback };
    struct Record {
        Backend backend = Backend::Fallback;
        std::optional<std::string> key;
        std::optional<std::string> value;
    };

    explicit RecoveringTokenStorage(Setup setup);

    template <typename T>
    QCoro::Task<T> queued(std::function<QCoro::Task<T>()> body);
    template <typename T>
    static QCoro::Task<T> initialisedThen(std::shared_ptr<RecoveringTokenStorage> self,
                                          std::function<QCoro::Task<T>()> body);
    QCoro::Task<void> ensureInitialized();
    QCoro::Task<void> initialize();
    QCoro::Task<std::optional<std::string>> readBody();
    QCoro::Task<void> writeBody(std::string token);
    QCoro::Task<void> deleteBody();

    [[nodiscard]] std::optional<Record> parseRecord(const std::string& text) const;
    QCoro::Task<std::optional<Record>> readRecord();
    QCoro::Task<void> writeRecord(Backend backend, std::optional<std::string> itemKey,
                                  std::optional<std::string> token);
    void notifyFallback();

    [[nodiscard]] std::string freshItemKey() const;
    template <typename T>
    QCoro::Task<T> bounded(QCoro::Task<T> task);
    QCoro::Task<void> writeItem(std::string itemKey, std::string text);
    QCoro::Task<void> deleteItem(std::optional<std::string> itemKey);
    void deleteQuietly(std::optional<std::string> itemKey);
    static QCoro::Task<void> writtenAndReadBack(reactive::SharedCompleter<void> write,
                                                SecureKeyStore& store, std::string itemKey,
                                                std::string expected);
    static QCoro::Task<void> removeOnceSettled(std::shared_ptr<RecoveringTokenStorage> self,
                                               reactive::SharedCompleter<void> write,
                                               std::string itemKey);
    static QCoro::Task<void> deletedQuietly(std::shared_ptr<RecoveringTokenStorage> self,
                                            std::string itemKey);
    QCoro::Task<void> deleteUnlessRecorded(std::string itemKey);
    QCoro::Task<void> probe();

    AesEncryptedSharedPrefsTokenStorage m_cipher;
    std::string m_baseKey;
    std::function<void()> m_onFallback;
    SecureKeyStore& m_secureStore;
    settings::PreferenceCache& m_preferences;
    reactive::TimerService& m_timers;
    xboard::SerialQueue m_queue;
    bool m_initialized = false;
    bool m_fallbackNotified = false;
    std::optional<std::string> m_currentItemKey;
    std::optional<std::string> m_cachedToken;
};

} // namespace xbpanel::client
