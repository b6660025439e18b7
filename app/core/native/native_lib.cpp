/*
 * Loads the support library, checks that it matches these bindings and then gives access to its
 * operations. NativeLib::init runs the loader, compares content hashes, awaits the library's
 * start-up and only then stores the NativeLibApi that api() hands out. NativeLibApi owns the
 * library and the hot-key registry, and forwards the other operations to the classes and functions
 * that do the work.
 */
#include "app/core/native/native_lib.h"

#include "app/core/native/charset_transcoder.h"
#include "app/core/native/hot_key_registry.h"
#include "app/core/native/ipc_server.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_upload.h"
#include "app/core/native/script_evaluator.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace core {

namespace {

// The operations both sides agree on, by call number. Any change here changes the hash, so a
// library built from another definition is refused at start-up instead of misbehaving later.
constexpr std::string_view kInterface =
    "1 IpcServer::bind(text)->IpcServer async text;2 IpcServer::close(server) async;"
    "3 IpcServer::events(server,sink)->stream<IpcEvent>;4 IpcServer::send(server,bytes) text;"
    "5 RopeBridge::lines(rope,u64,u64)->list<text>;6 RopeBridge::lineOfOffset(rope,u64)->u64;"
    "7 RopeBridge::fromText(text)->RopeBridge;8 RopeBridge::fromBytes(bytes)->RopeBridge async "
    "EditorOpenError;9 RopeBridge::text(rope)->text;10 RopeBridge::insert(rope,u64,text);"
    "11 RopeBridge::length(rope)->u64;12 RopeBridge::lineCount(rope)->u64;"
    "13 RopeBridge::line(rope,u64)->text;14 RopeBridge::lineStart(rope,u64)->u64;"
    "15 RopeBridge::openFile(text)->RopeBridge async EditorOpenError;"
    "16 RopeBridge::remove(rope,u64,u64);"
    "17 RopeBridge::equalsAfterSplice(rope,rope,u64,u64,text)->bool;"
    "18 RopeBridge::slice(rope,u64,u64)->text;19 RopeBridge::copy(rope)->RopeBridge;"
    "20 RopeBridge::toBytes(rope)->bytes async;21 RopeUpload::finish(upload)->RopeBridge async "
    "EditorOpenError;22 RopeUpload::create(u64)->RopeUpload;"
    "23 RopeUpload::append(upload,bytes) async;24 evaluateScript(text,text)->text async text;"
    "25 RopeBridge::foldRanges(rope,i32)->list<NativeFoldRange> async;"
    "26 RopeBridge::pairedOffset(rope,u64)->u64?;"
    "27 RopeBridge::guideBlocks(rope,u64,u64,i32)->list<GuideBlock>;"
    "28 hotKeyEvents(sink)->stream<u32> text;29 NativeLibApi::initialize() async;"
    "30 setHotKeys(list<HotKeySpec>)->list<HotKeyFailure> async text;"
    "31 transcodeCharset(bytes,text,bool)->bytes? async;"
    "32 RopeBridge::collectTokens(rope)->list<text> async";

// 64-bit FNV-1a: xor each byte in, then multiply. Overflow wraps by definition for unsigned types,
// so the result is the same on every platform.
constexpr std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // Without the cast, a byte above 0x7f would be sign-extended where char is signed and flip
        // the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string hexOf(std::uint64_t value)
{
    // Sixteen digits and the NUL. Zero padding keeps the length fixed, so 255 gives
    // "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Hashes the same kInterface as nativeBindingsContentHash, so this library always matches; a
// mismatch can only come from one supplied by another loader.
class BuiltInNativeLibrary final : public NativeLibrary {
public:
    [[nodiscard]] std::string contentHash() const override { return hexOf(fnv1a(kInterface)); }
    QCoro::Task<void> initialize() override { co_return; }
};

} // namespace

std::unique_ptr<NativeLibrary> loadBuiltInNativeLibrary()
{
    return std::make_unique<BuiltInNativeLibrary>();
}

std::string nativeBindingsContentHash()
{
    return hexOf(fnv1a(kInterface));
}

// The registry is made along with the object, so hotKeys() can be used for as long as this object
// lives.
NativeLibApi::NativeLibApi(std::unique_ptr<NativeLibrary> library)
    : m_library(std::move(library)), m_hotKeys(std::make_unique<HotKeyRegistry>())
{}

// Defined here because the header only forward-declares HotKeyRegistry, and unique_ptr needs the
// complete type to delete it.
NativeLibApi::~NativeLibApi() = default;

QCoro::Task<void> NativeLibApi::initialize()
{
    co_await m_library->initialize();
}

std::unique_ptr<IpcServer> NativeLibApi::bindIpcServer(const QString& pipeName)
{
    return IpcServer::bind(pipeName);
}

QCoro::Task<std::string> NativeLibApi::evaluateScript(std::string configJson, std::string script)
{
    // The core:: prefix picks the free function; the bare name would find this member and recurse.
    // The same holds for transcodeCharset below.
    return core::evaluateScript(std::move(configJson), std::move(script));
}

QCoro::Task<std::optional<QByteArray>> NativeLibApi::transcodeCharset(QByteArray bytes,
                                                                      QString label, Lossy lossy)
{
    return core::transcodeCharset(std::move(bytes), std::move(label), lossy);
}

std::shared_ptr<RopeBridge> NativeLibApi::ropeFromText(QString text)
{
    return RopeBridge::fromText(std::move(text));
}

QCoro::Task<std::shared_ptr<RopeBridge>> NativeLibApi::ropeFromBytes(QByteArray bytes)
{
    return RopeBridge::fromBytes(std::move(bytes));
}

QCoro::Task<std::shared_ptr<RopeBridge>> NativeLibApi::openRopeFile(QString path)
{
    return RopeBridge::openFile(std::move(path));
}

std::shared_ptr<RopeUpload> NativeLibApi::createRopeUpload(std::uint64_t totalSize)
{
    return RopeUpload::create(totalSize);
}

NativeLib::NativeLib(NativeLibraryLoader loader) : m_loader(std::move(loader)) {}

NativeLib::~NativeLib() = default;

QCoro::Task<void> NativeLib::init()
{
    // The flag is set before the first suspension, so a second call made while the first is still
    // waiting is refused as well.
    if (m_started)
        throw NativeLibStateError("The native support library is already initialised");
    m_started = true;
    try {
        std::unique_ptr<NativeLibrary> library = m_loader();
        const std::string expected = nativeBindingsContentHash();
        const std::string actual = library->contentHash();
        // Compared before the library's own start-up routine, so a mismatched library never gets
        // to run it.
        if (actual != expected)
            throw NativeLibStateError("The native support library was built from another "
                                      "interface: bindings expect content hash " +
                                      expected + ", the library has " + actual);
        auto api = std::make_unique<NativeLibApi>(std::move(library));
        co_await api->initialize();
        // Kept in a local until start-up has finished: a failure destroys the object and leaves
        // m_api empty.
        m_api = std::move(api);
        m_initialized = true;
    } catch (...) {
        // Only this flag needs undoing, since m_api and m_initialized are set after the last step
        // that can fail.
        m_started = false;
        throw;
    }
}

NativeLibApi& NativeLib::api()
{
    // Tests m_initialized, not m_started, so a call made while init is suspended still throws.
    if (!m_initialized)
        throw NativeLibStateError("The native support library has not been initialised");
    return *m_api;
}

} // namespace core
