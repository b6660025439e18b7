#pragma once

#include "app/core/core_codes.h"
#include "app/core/native/charset_transcoder.h"
#include "app/models/record/coded_exception.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace core {

class HotKeyRegistry;
class IpcServer;
class RopeBridge;
class RopeUpload;

// The support library used in the wrong state: before it is initialised, initialised twice,
// or built from another interface definition than these bindings.
class NativeLibStateError final : public records::CodedException {
public:
    explicit NativeLibStateError(const std::string& message)
        : CodedException(message, core::codes::kNativeLibState, message, std::nullopt)
    {}
};

// A support library as loaded, before it is trusted: the hash of the interface it was built
// from, and its own start-up routine.
class NativeLibrary {
public:
    virtual ~NativeLibrary() = default;
    [[nodiscard]] virtual std::string contentHash() const = 0;
    virtual QCoro::Task<void> initialize() = 0;
};

// Loads the library or fails with the reason (a missing file, for one).
using NativeLibraryLoader = std::function<std::unique_ptr<NativeLibrary>()>;

// The library that ships inside the application.
[[nodiscard]] std::unique_ptr<NativeLibrary> loadBuiltInNativeLibrary();

// The hash of the interface these bindings were made for.
[[nodiscard]] std::string nativeBindingsContentHash();

// The operations of an initialised support library.
class NativeLibApi final {
public:
    explicit NativeLibApi(std::unique_ptr<NativeLibrary> library);
    ~NativeLibApi();

    [[nodiscard]] std::unique_ptr<IpcServer> bindIpcServer(const QString& pipeName);
    [[nodiscard]] QCoro::Task<std::string> evaluateScript(std::string configJson,
                                                          std::string script);
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>>
    transcodeCharset(QByteArray bytes, QString label, Lossy lossy);
    [[nodiscard]] HotKeyRegistry& hotKeys() { return *m_hotKeys; }
    [[nodiscard]] std::shared_ptr<RopeBridge> ropeFromText(QString text);
    [[nodiscard]] QCoro::Task<std::shared_ptr<RopeBridge>> ropeFromBytes(QByteArray bytes);
    [[nodiscard]] QCoro::Task<std::shared_ptr<RopeBridge>> openRopeFile(QString path);
    [[nodiscard]] std::shared_ptr<RopeUpload> createRopeUpload(std::uint64_t totalSize);

private:
    friend class NativeLib;
    QCoro::Task<void> initialize();

    std::unique_ptr<NativeLibrary> m_library;
    std::unique_ptr<HotKeyRegistry> m_hotKeys;
};

// Loads and checks the support library once per process; nothing of it may be used before.
class NativeLib final {
public:
    explicit NativeLib(NativeLibraryLoader loader = loadBuiltInNativeLibrary);
    ~NativeLib();

    // Loads the library, refuses one built from another interface definition (the message
    // names both hashes), then runs the library's own start-up routine. A second call fails
    // with NativeLibStateError; after a failed call the next may try again.
    QCoro::Task<void> init();
    [[nodiscard]] bool isInitialized() const { return m_initialized; }
    // Fails with NativeLibStateError until init has finished.
    [[nodiscard]] NativeLibApi& api();

private:
    NativeLibraryLoader m_loader;
    std::unique_ptr<NativeLibApi> m_api;
    bool m_started = false;
    bool m_initialized = false;
};

} // namespace core
