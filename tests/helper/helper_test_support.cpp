#include "tests/helper/helper_test_support.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/core_file.h"
#include "helper/src/service/hub/core_digest.h"
#include "helper/src/service/peer/helper_listener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace helper_test {

namespace {

constexpr const char* kModeVariable = "FAKE_CORE_MODE";

std::string lower(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Reads until `ready` says the buffer holds a whole reply or the peer closes; false at time-out.
bool readInto(int fd, std::string& buffer, const std::function<bool()>& ready,
              std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{fd, POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char chunk[4096];
        const ssize_t count = ::recv(fd, chunk, sizeof chunk, 0);
        if (count <= 0)
            return true;
        buffer.append(chunk, static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

std::filesystem::path fakeBinDirectory()
{
    return HELPER_TEST_FAKE_BIN;
}

std::filesystem::path fakeCorePath()
{
    return fakeBinDirectory() / std::string(helper_wire::kCoreExecutableName);
}

std::filesystem::path testHelperPath()
{
    return fakeBinDirectory() / "OmbrelHelperService";
}

std::string fakeCoreSha256()
{
    auto file = helper::CoreFile::open(fakeCorePath());
    return helper::sha256Hex(file);
}

std::string ownAccountSid()
{
    return "S-1-22-1-" + std::to_string(::geteuid());
}

ScratchDirectory::ScratchDirectory()
{
    static std::atomic<int> counter{0};
    m_path = std::filesystem::path(HELPER_TEST_SCRATCH_ROOT) /
             (std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
    std::filesystem::permissions(m_path, std::filesystem::perms(0755));
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

ScopedServiceRoot::ScopedServiceRoot()
{
    ::setenv(std::string(helper_wire::kServiceRootEnvironment).c_str(), path().c_str(), 1);
}

ScopedServiceRoot::~ScopedServiceRoot()
{
    ::unsetenv(std::string(helper_wire::kServiceRootEnvironment).c_str());
}

std::filesystem::path ScopedServiceRoot::portFile() const
{
    return path() / std::string(helper_wire::kRuntimeDirectory) /
           std::string(helper_wire::kRuntimePortFile);
}

void ScopedServiceRoot::storeServiceKey() const
{
    const auto path = this->path() / std::string(helper_wire::kServiceKeyFile);
    std::ofstream(path) << testOwnerKey() << "\n";
    std::filesystem::permissions(path, std::filesystem::perms(0600));
}

std::optional<std::uint16_t> ScopedServiceRoot::publishedPort() const
{
    std::ifstream file(portFile());
    unsigned port = 0;
    if (!(file >> port))
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool processExists(int pid)
{
    // A zombie still exists for kill(); /proc tells it apart.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    if (!(stat >> pidField >> name >> state))
        return false;
    return state != "Z" && state != "X";
}

std::vector<int> openDescriptors(int pid)
{
    std::vector<int> descriptors;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
        descriptors.push_back(std::stoi(entry.path().filename().string()));
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

ScopedCoreMode::ScopedCoreMode(const std::string& mode)
{
    ::setenv(kModeVariable, mode.c_str(), 1);
}

ScopedCoreMode::~ScopedCoreMode()
{
    ::unsetenv(kModeVariable);
}

std::string testOwnerKey()
{
    return "5e3b0c4f2d1a69788e7f6a5b4c3d2e1f0a9b8c7d6e5f40312233445566778899";
}

std::string withOwnerKey(const std::string& request, const std::string& key)
{
    const auto firstLine = request.find("\r\n");
    if (firstLine == std::string::npos ||
        lower(request).find(std::string(helper_wire::kOwnerKeyHeader) + ":") != std::string::npos)
        return request;
    std::string keyed = request;
    keyed.insert(firstLine + 2, std::string(helper_wire::kOwnerKeyHeader) + ": " + key + "\r\n");
    return keyed;
}

std::string sessionId(char digit)
{
    return std::string(32, digit);
}

namespace {

// The sockets coreAddress() listens on, removed when the process ends.
class OwnerPipes final {
public:
    ~OwnerPipes()
    {
        for (const auto& [path, fd] : m_listening) {
            ::close(fd);
            ::unlink(path.c_str());
        }
    }

    void listenAt(const std::string& path)
    {
        const std::lock_guard lock(m_mutex);
        if (m_listening.contains(path))
            return;
        const std::string folder = path.substr(0, path.rfind('/'));
        ::mkdir(folder.c_str(), 0700);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::unlink(path.c_str());
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 4) != 0)
            throw std::runtime_error("cannot listen at " + path);
        m_listening.emplace(path, fd);
    }

private:
    std::mutex m_mutex;
    std::map<std::string, int> m_listening;
};

OwnerPipes& ownerPipes()
{
    static OwnerPipes pipes;
    return pipes;
}

// The digits of an address of this process: its pid first, so that test programs running side
// by side never share a socket.
std::string pipeDigits(char digit)
{
    char pid[9];
    std::snprintf(pid, sizeof pid, "%08x", static_cast<unsigned>(::getpid()));
    return pid + std::string(24, digit);
}

} // namespace

std::string runtimeFolder()
{
    const std::string uid = std::to_string(::geteuid());
    const std::string userRoot = "/run/user/" + uid;
    struct stat status {};
    if (::lstat(userRoot.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid())
        return userRoot + "/pelaxon";
    // Not the shared /tmp, where another account could take the name first.
    const passwd* account = ::getpwuid(::geteuid());
    const std::string home = account != nullptr ? account->pw_dir : "";
    const std::string folder = (home.ends_with('/') ? home : home + "/") + ".pelaxon";
    if (home.starts_with('/') && ::stat(home.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & 022) == 0 &&
        folder.size() + sizeof "/PelaxonCore_0123456789abcdef0123456789abcdef.sock" <= 108)
        return folder;
    return "/tmp/pelaxon-" + uid;
}

std::string corePipePath(char digit)
{
    return runtimeFolder() + "/PelaxonCore_" + pipeDigits(digit) + ".sock";
}

std::string unheardAddress(char digit)
{
    return std::string(helper_wire::kCorePipePrefix) + pipeDigits(digit);
}

std::string coreAddress(char digit)
{
    ownerPipes().listenAt(corePipePath(digit));
    return unheardAddress(digit);
}

std::optional<std::string> RawReply::header(const std::string& lowerName) const
{
    const auto found = headers.find(lowerName);
    if (found == headers.end())
        return std::nullopt;
    return found->second;
}

int connectTo(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readableWithin(int fd, std::chrono::milliseconds timeout)
{
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

RawReply exchangeOn(int fd, const std::string& request)
{
    RawReply reply;
    if (fd < 0) {
        reply.noReply = true;
        return reply;
    }
    [[maybe_unused]] const auto sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);

    std::string buffer;
    std::size_t headEnd = std::string::npos;
    const auto headComplete = [&] {
        headEnd = buffer.find("\r\n\r\n");
        return headEnd != std::string::npos;
    };
    readInto(fd, buffer, headComplete, std::chrono::seconds(5));
    if (headEnd == std::string::npos) {
        reply.noReply = buffer.empty();
        reply.closed = true;
        return reply;
    }
    std::istringstream head(buffer.substr(0, headEnd));
    std::string line;
    std::getline(head, line);
    reply.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        reply.headers.emplace(lower(line.substr(0, colon)), value);
    }
    // A reply to HEAD announces a length but carries no body.
    std::size_t contentLength = 0;
    if (!request.starts_with("HEAD "))
        contentLength = std::stoul(reply.header("content-length").value_or("0"));
    readInto(
        fd, buffer, [&] { return buffer.size() >= headEnd + 4 + contentLength; },
        std::chrono::seconds(5));
    reply.body = buffer.substr(headEnd + 4, contentLength);
    return reply;
}

RawReply exchange(std::uint16_t port, const std::string& request)
{
    const int fd = connectTo(port);
    RawReply reply = exchangeOn(fd, request);
    if (fd < 0 || reply.closed) {
        if (fd >= 0)
            ::close(fd);
        return reply;
    }
    // Whether the server ends the connection after the reply: a kept connection answers a
    // second request, a closed one does not.
    const std::string probe = withOwnerKey("GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    [[maybe_unused]] const auto probed = ::send(fd, probe.data(), probe.size(), MSG_NOSIGNAL);
    if (readableWithin(fd, std::chrono::seconds(5))) {
        char byte;
        reply.closed = ::recv(fd, &byte, 1, 0) <= 0;
    }
    ::close(fd);
    return reply;
}

std::string request(const std::string& method, const std::string& target, const std::string& body,
                    const std::string& extraHeaders)
{
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders;
    if (method == "POST")
        text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\n";
    return text + "\r\n" + body;
}

std::optional<std::string> ForeignProcess::unavailableReason()
{
    if (::geteuid() != 0)
        return "running a program as another account needs root";
    if (::access("/usr/sbin/runuser", X_OK) != 0 && ::access("/sbin/runuser", X_OK) != 0)
        return "runuser is not installed";
    return std::nullopt;
}

ForeignProcess::ForeignProcess(const std::vector<std::string>& command)
{
    std::vector<std::string> argv{"runuser", "-u", "nobody", "--"};
    argv.insert(argv.end(), command.begin(), command.end());
    std::vector<char*> pointers;
    for (auto& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        // Only system calls between fork and exec: the test process has threads.
        ::setpgid(0, 0);
        ::dup2(output[1], STDOUT_FILENO);
        ::execvp("runuser", pointers.data());
        ::_exit(127);
    }
    ::setpgid(m_pid, m_pid);
    ::close(output[1]);
    m_output = output[0];
}

ForeignProcess::~ForeignProcess()
{
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_output >= 0)
        ::close(m_output);
}

std::optional<std::string> ForeignProcess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const auto end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (m_output < 0 || left.count() <= 0 || !readableWithin(m_output, left))
            return std::nullopt;
        char chunk[256];
        const ssize_t count = ::read(m_output, chunk, sizeof chunk);
        if (count <= 0)
            return std::nullopt;
        m_pending.append(chunk, static_cast<std::size_t>(count));
    }
}

int ForeignProcess::wait()
{
    int status = 0;
    if (m_pid <= 0 || ::waitpid(std::exchange(m_pid, -1), &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

LoopbackRelay::LoopbackRelay(std::uint16_t target) : m_target(target)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(m_listener, 16) == 0 &&
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

LoopbackRelay::~LoopbackRelay()
{
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
}

void LoopbackRelay::run()
{
    while (!m_stopping) {
        if (!readableWithin(m_listener, std::chrono::milliseconds(50)))
            continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int upstream = connectTo(m_target);
        pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        for (bool open = client >= 0 && upstream >= 0; open && !m_stopping;) {
            if (::poll(ends, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2 && open; ++i) {
                if (ends[i].revents == 0)
                    continue;
                char chunk[4096];
                const ssize_t count = ::recv(ends[i].fd, chunk, sizeof chunk, 0);
                open = count > 0 && ::send(ends[1 - i].fd, chunk, static_cast<std::size_t>(count),
                                           MSG_NOSIGNAL) == count;
            }
        }
        ::close(client);
        ::close(upstream);
    }
}

bool RecordingServiceControl::registerHandler(ControlHandler handler)
{
    const std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
    return true;
}

bool RecordingServiceControl::reportStatus(const helper::ServiceStatus& status)
{
    if (onReport)
        onReport(status);
    const std::lock_guard lock(m_mutex);
    m_reports.push_back(status);
    for (const auto state : failingStates) {
        if (state == status.state)
            return false;
    }
    return true;
}

std::uint32_t RecordingServiceControl::deliver(std::uint32_t control)
{
    ControlHandler handler;
    {
        const std::lock_guard lock(m_mutex);
        handler = m_handler;
    }
    return handler ? handler(control) : helper::kErrorCallNotImplemented;
}

std::vector<helper::ServiceStatus> RecordingServiceControl::reports() const
{
    const std::lock_guard lock(m_mutex);
    return m_reports;
}

RunningHelper::RunningHelper(std::optional<std::string> ownerSid,
                             std::optional<std::string> expectedSha256)
    : m_supervisor(helper::CoreImage{[] { return testHelperPath(); },
                                     expectedSha256.value_or(fakeCoreSha256())},
                   ownerSid.value_or(ownAccountSid()), m_log)
{
    const std::string owner = ownerSid.value_or(ownAccountSid());
    m_server = std::thread([this, owner] {
        helper::serveHelperApi(owner, testOwnerKey(), m_stop, m_control, m_supervisor, m_log);
    });
    waitUntil([this] { return m_root.publishedPort().has_value(); });
    m_port = m_root.publishedPort().value_or(0);
}

RunningHelper::~RunningHelper()
{
    stop();
}

void RunningHelper::stop()
{
    m_stop.raise();
    if (m_server.joinable())
        m_server.join();
}

} // namespace helper_test
