#include "standin/core/fault_switches.h"

#include <QList>

#include <csignal>
#include <cstdio>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace standin::faults {

QByteArray text(const char* name)
{
    return qgetenv(name);
}

bool isOn(const char* name)
{
    return !text(name).isEmpty();
}

int number(const char* name, int fallback)
{
    bool ok = false;
    const int value = text(name).toInt(&ok);
    return ok ? value : fallback;
}

nlohmann::ordered_json errorDetails()
{
    const QByteArray details = text("OMBREL_STANDIN_ERROR_DETAILS");
    if (details.isEmpty())
        return nullptr;
    auto parsed = nlohmann::ordered_json::parse(details.toStdString(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
}

std::optional<nlohmann::ordered_json> forcedResult(const QByteArray& forced,
                                                   const std::string& method)
{
    const qsizetype split = forced.indexOf('=');
    if (split < 0 || forced.left(split).toStdString() != method)
        return std::nullopt;
    auto parsed =
        nlohmann::ordered_json::parse(forced.mid(split + 1).toStdString(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

CallFaults CallFaults::fromEnvironment()
{
    CallFaults switches;
    switches.dropMethod = text("OMBREL_STANDIN_DROP_METHOD").toStdString();
    switches.badErrorMethod = text("OMBREL_STANDIN_BAD_ERROR").toStdString();
    switches.hugeFrameMethod = text("OMBREL_STANDIN_HUGE_FRAME").toStdString();
    switches.deepReplyMethod = text("OMBREL_STANDIN_DEEP_REPLY").toStdString();
    switches.forcedResult = text("OMBREL_STANDIN_RESULT");
    const QList<QByteArray> error = text("OMBREL_STANDIN_ERROR").split('=');
    if (error.size() >= 2)
        switches.forcedError = ForcedError{error.at(0).toStdString(), error.at(1).toStdString(),
                                           error.size() >= 3 ? error.at(2).toStdString()
                                                             : std::string("forced by the test")};
    switches.replyDelayMs = number("OMBREL_STANDIN_REPLY_DELAY_MS", 0);
    switches.duplicate = isOn("OMBREL_STANDIN_DUPLICATE");
    switches.invalidFrame = isOn("OMBREL_STANDIN_INVALID_FRAME");
    switches.exitAfter = number("OMBREL_STANDIN_EXIT_AFTER", 0);
    switches.spillBytes = number("OMBREL_STANDIN_SPILL_BYTES", 4 * 1024 * 1024);
    return switches;
}

void applyToProcess()
{
    if (isOn("OMBREL_STANDIN_IGNORE_SIGTERM"))
        std::signal(SIGTERM, SIG_IGN);
    if (const QByteArray line = text("OMBREL_STANDIN_STDERR"); !line.isEmpty()) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fputc('\n', stderr);
    }
    if (isOn("OMBREL_STANDIN_STDERR_INVALID_UTF8")) {
        static constexpr char kBroken[] = "core: \xff\xfe\xc3 broken\n";
        std::fwrite(kBroken, 1, sizeof kBroken - 1, stderr);
    }
    std::fflush(stderr);
    if (isOn("OMBREL_STANDIN_CLOSE_STDERR")) {
#ifdef _WIN32
        std::fclose(stderr);
#else
        ::close(STDERR_FILENO);
#endif
    }
}

} // namespace standin::faults
