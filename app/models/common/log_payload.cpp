#include "app/models/common/log_payload.h"

#include <QRegularExpression>
#include <QString>

#include <mutex>
#include <unordered_map>

namespace models {
namespace {

// \s and \S follow Unicode, so that non-ASCII blanks separate fields; digits stay ASCII.
// "End of text" is \z: $ would also accept a final line break.
const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\A\[([^\]]+)\] (.+)\z)"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// A connection end: host and port (an IPv6 host in brackets) or the core itself, by the name
// it logs itself under, then an optional process in parentheses.
QString endpointPattern()
{
    return QStringLiteral(R"(((?:\[[^\]]+\]|[^\s\[\]()]+):[0-9]+|mihomo)(?:\((.*)\))?)");
}

// A rule's text may hold " using " inside its parentheses (a process path does), so the rule
// takes parenthesised parts whole, nested to any depth, and ends only at a " using " outside
// them. The recursive group is defined last so that it numbers after the captured fields.
QString ruleTextPattern()
{
    return QStringLiteral(R"(((?:[^()\n\r]|(?&parenthesised))+?))");
}
QString ruleTextDefinition()
{
    return QStringLiteral(R"((?(DEFINE)(?<parenthesised>\((?:[^()\n\r]|(?&parenthesised))*\))))");
}

const QRegularExpression& routingPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A)") + endpointPattern() + QStringLiteral(R"( --> (\S+) (?:(?:match )") +
            ruleTextPattern() + QStringLiteral(R"(|(doesn't match any rule)) )?using (.+)\z)") +
            ruleTextDefinition(),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& dialErrorPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\Adial (.+?) (?:\(match (.+?)\) )?)") + endpointPattern() +
            QStringLiteral(R"( --> (\S+) error: (.+)\z)"),
        QRegularExpression::DotMatchesEverythingOption |
            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

std::string text(const QRegularExpressionMatch& match, int group)
{
    return match.capturedView(group).toUtf8().toStdString();
}

// The core writes the process as "name", "name, uid=N" or "uid=N"; the route keeps the name.
std::string processName(const QRegularExpressionMatch& match, int group)
{
    static const QRegularExpression uid(QStringLiteral(R"((?:\A|, )uid=[0-9]+\z)"));
    QStringView process = match.capturedView(group);
    if (const auto found = uid.match(process); found.hasMatch())
        process = process.first(found.capturedStart());
    return process.toUtf8().toStdString();
}

std::optional<LogRoute> parseRoute(QStringView message)
{
    if (const auto routing = routingPattern().match(message); routing.hasMatch()) {
        return LogRoute{
            .source = text(routing, 1),
            .process = processName(routing, 2),
            .destination = text(routing, 3),
            .rule = routing.hasCaptured(4) ? text(routing, 4) : text(routing, 5),
            .proxy = text(routing, 6),
            .error = {},
        };
    }
    if (const auto dial = dialErrorPattern().match(message); dial.hasMatch()) {
        return LogRoute{
            .source = text(dial, 3),
            .process = processName(dial, 4),
            .destination = text(dial, 5),
            .rule = text(dial, 2),
            .proxy = text(dial, 1),
            .error = text(dial, 6),
        };
    }
    return std::nullopt;
}

// Payloads by line object, holding the lines weakly: an entry is valid while its line lives,
// and dead entries are swept once the map has doubled since the last sweep.
class PayloadCache final {
public:
    std::shared_ptr<const LogPayload> payloadOf(const std::shared_ptr<const Log>& log)
    {
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_entries.find(log.get());
            if (found != m_entries.end() && !found->second.line.expired())
                return found->second.payload;
        }
        // Parse outside the lock; two threads racing on one line store equal payloads.
        auto payload = std::make_shared<const LogPayload>(parseLogPayload(log->payload));
        std::lock_guard lock(m_mutex);
        m_entries.insert_or_assign(log.get(), Entry{log, payload});
        if (m_entries.size() >= m_sweepAt)
            sweep();
        return payload;
    }

private:
    struct Entry {
        std::weak_ptr<const Log> line;
        std::shared_ptr<const LogPayload> payload;
    };

    void sweep()
    {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.line.expired(); });
        m_sweepAt = std::max<std::size_t>(kMinimumSweep, 2 * m_entries.size());
    }

    static constexpr std::size_t kMinimumSweep = 1024;
    std::mutex m_mutex;
    std::unordered_map<const Log*, Entry> m_entries;
    std::size_t m_sweepAt = kMinimumSweep;
};

} // namespace

LogPayload parseLogPayload(std::string_view payload)
{
    const QString line = QString::fromUtf8(payload.data(), static_cast<qsizetype>(payload.size()));
    const QRegularExpressionMatch tagged = tagPattern().match(line);
    if (!tagged.hasMatch())
        return {{}, std::string(payload), std::nullopt};
    return {text(tagged, 1), text(tagged, 2), parseRoute(tagged.capturedView(2))};
}

std::shared_ptr<const LogPayload> payloadOf(const std::shared_ptr<const Log>& log)
{
    static PayloadCache cache;
    return cache.payloadOf(log);
}

} // namespace models
