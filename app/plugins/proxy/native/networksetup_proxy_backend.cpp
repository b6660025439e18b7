#include "app/plugins/proxy/native/networksetup_proxy_backend.h"

#include "app/models/record/coded_failure.h"
#include "app/plugins/plugins_codes.h"
#include "app/plugins/process/command_runner.h"

#include <QRegularExpression>

#include <exception>
#include <stdexcept>

namespace plugins {
namespace {

const QString kTool = QStringLiteral("networksetup");
const QString kEmptyList = QStringLiteral("Empty");

// The three manual proxies, by the word their networksetup commands share.
const QStringList kProxyKinds{QStringLiteral("webproxy"), QStringLiteral("securewebproxy"),
                              QStringLiteral("socksfirewallproxy")};

// Snapshot keys: the field, a colon, then the service name, which may hold anything.
QString keyOf(const QString& field, const QString& service)
{
    return field + QLatin1Char(':') + service;
}

QStringList servicesOf(const ProxySnapshotFile::Values& saved)
{
    QStringList services;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        const QString service = it.key().section(QLatin1Char(':'), 1, -1);
        if (it.key().startsWith(QLatin1String("service:")))
            services.append(service);
    }
    return services;
}

// "Name: value" lines of a get command.
QString fieldOf(const QString& output, const QString& name)
{
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QStringLiteral(": ")))
            return line.mid(name.size() + 2).trimmed();
    }
    return {};
}

// Enabled services, skipping the heading line and those marked disabled with "*".
QStringList enabledServices(const QString& listing)
{
    QStringList services;
    const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1Char('*')))
            services.append(lines[i]);
    }
    return services;
}

QStringList bypassDomainsOf(const QString& output)
{
    if (output.startsWith(QLatin1String("There aren't any bypass domains")))
        return {};
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "<local>" stands for the loopback names and the link-local network, which this system
// writes as "169.254/16"; IPv6 addresses lose their brackets.
QStringList macBypassDomains(const QStringList& bypassList)
{
    QStringList domains;
    const auto add = [&domains](const QString& domain) {
        if (!domain.isEmpty() && !domains.contains(domain))
            domains.append(domain);
    };
    for (const QString& entry : bypassList) {
        if (entry == QLatin1String("<local>")) {
            for (const char* local : {"localhost", "127.0.0.1", "::1", "*.local", "169.254/16"})
                add(QLatin1String(local));
        } else if (entry.startsWith(QLatin1Char('[')) && entry.endsWith(QLatin1Char(']'))) {
            add(entry.mid(1, entry.size() - 2));
        } else {
            add(entry);
        }
    }
    return domains;
}

QStringList withList(QStringList command, const QStringList& list)
{
    return command + (list.isEmpty() ? QStringList{kEmptyList} : list);
}

QList<QStringList> enableCommands(const QStringList& services, int port,
                                  const QStringList& bypassList)
{
    QList<QStringList> commands;
    const QStringList domains = macBypassDomains(bypassList);
    for (const QString& service : services) {
        commands.append({QStringLiteral("-setautoproxystate"), service, QStringLiteral("off")});
        commands.append(withList({QStringLiteral("-setproxybypassdomains"), service}, domains));
        for (const QString& kind : kProxyKinds)
            commands.append(
                {QStringLiteral("-set") + kind, service, kLoopbackHost, QString::number(port)});
    }
    return commands;
}

QList<QStringList> restoreCommands(const ProxySnapshotFile::Values& saved)
{
    QList<QStringList> commands;
    for (const QString& service : servicesOf(saved)) {
        for (const QString& kind : kProxyKinds) {
            const QString server = saved.value(keyOf(kind + QStringLiteral(".server"), service));
            if (!server.isEmpty())
                commands.append({QStringLiteral("-set") + kind, service, server,
                                 saved.value(keyOf(kind + QStringLiteral(".port"), service))});
            if (saved.value(keyOf(kind + QStringLiteral(".enabled"), service)) !=
                QLatin1String("Yes"))
                commands.append({QStringLiteral("-set") + kind + QStringLiteral("state"), service,
                                 QStringLiteral("off")});
        }
        const QString domains = saved.value(keyOf(QStringLiteral("bypass"), service));
        commands.append(withList({QStringLiteral("-setproxybypassdomains"), service},
                                 domains.split(QLatin1Char('\n'), Qt::SkipEmptyParts)));
        const QString pac = saved.value(keyOf(QStringLiteral("pac.url"), service));
        if (!pac.isEmpty())
            commands.append({QStringLiteral("-setautoproxyurl"), service, pac});
        const bool pacOn =
            saved.value(keyOf(QStringLiteral("pac.enabled"), service)) == QLatin1String("Yes");
        commands.append({QStringLiteral("-setautoproxystate"), service,
                         pacOn ? QStringLiteral("on") : QStringLiteral("off")});
    }
    return commands;
}

QStringList listServicesCommand()
{
    return {QStringLiteral("-listallnetworkservices")};
}

// One get command per proxy kind, then the bypass domains, then the PAC address.
QList<QStringList> readCommands(const QString& service)
{
    QList<QStringList> commands;
    for (const QString& kind : kProxyKinds)
        commands.append({QStringLiteral("-get") + kind, service});
    commands.append({QStringLiteral("-getproxybypassdomains"), service});
    commands.append({QStringLiteral("-getautoproxyurl"), service});
    return commands;
}

// Records what the readCommands of one service answered, in their order.
void recordService(ProxySnapshotFile::Values& values, const QString& service,
                   const QStringList& readings)
{
    values.insert(keyOf(QStringLiteral("service"), service), service);
    for (qsizetype i = 0; i < kProxyKinds.size(); ++i) {
        const QString& kind = kProxyKinds[i];
        values.insert(keyOf(kind + QStringLiteral(".enabled"), service),
                      fieldOf(readings[i], QStringLiteral("Enabled")));
        values.insert(keyOf(kind + QStringLiteral(".server"), service),
                      fieldOf(readings[i], QStringLiteral("Server")));
        values.insert(keyOf(kind + QStringLiteral(".port"), service),
                      fieldOf(readings[i], QStringLiteral("Port")));
    }
    const qsizetype bypass = kProxyKinds.size();
    values.insert(keyOf(QStringLiteral("bypass"), service),
                  bypassDomainsOf(readings[bypass]).join(QLatin1Char('\n')));
    const QString url = fieldOf(readings[bypass + 1], QStringLiteral("URL"));
    values.insert(keyOf(QStringLiteral("pac.url"), service),
                  url == QLatin1String("(null)") ? QString() : url);
    values.insert(keyOf(QStringLiteral("pac.enabled"), service),
                  fieldOf(readings[bypass + 1], QStringLiteral("Enabled")));
}

QString failureText(const QString& command, const CommandResult& result)
{
    const QString reason =
        QString::fromUtf8(result.standardError + result.standardOutput).trimmed();
    return QStringLiteral("networksetup %1 failed: %2").arg(command, reason);
}

} // namespace

NetworksetupProxyBackend::NetworksetupProxyBackend(std::shared_ptr<CommandRunner> runner,
                                                   QString snapshotPath)
    : SnapshotProxyBackend(std::move(snapshotPath)), m_runner(std::move(runner))
{}

QCoro::Task<ProxySnapshotFile::Values> NetworksetupProxyBackend::current()
{
    ProxySnapshotFile::Values values;
    QStringList listCommand = listServicesCommand();
    const QString listing = co_await output(std::move(listCommand));
    for (const QString& service : enabledServices(listing)) {
        QStringList readings;
        for (QStringList command : readCommands(service)) {
            QString reading = co_await output(std::move(command));
            readings.append(std::move(reading));
        }
        recordService(values, service, readings);
    }
    co_return values;
}

QCoro::Task<std::optional<QString>>
NetworksetupProxyBackend::pointAtCore(ProxySnapshotFile::Values saved, int port,
                                      QStringList bypassList)
{
    QList<QStringList> commands = enableCommands(servicesOf(saved), port, bypassList);
    co_return co_await runAll(std::move(commands));
}

QCoro::Task<std::optional<QString>>
NetworksetupProxyBackend::writeBack(ProxySnapshotFile::Values saved)
{
    QList<QStringList> commands = restoreCommands(saved);
    co_return co_await runAll(std::move(commands));
}

QCoro::Task<QString> NetworksetupProxyBackend::output(QStringList arguments)
{
    const std::shared_ptr<CommandRunner> runner = m_runner;
    const QString command = arguments.join(QLatin1Char(' '));
    QString program = kTool;
    const CommandResult result = co_await runner->run(std::move(program), std::move(arguments));
    // The tool reports some refusals on standard output with a zero status.
    if (!result.succeeded() || result.standardOutput.startsWith("** Error"))
        throw records::CodedFailure(plugins::codes::kNetworksetupFailed,
                                    failureText(command, result).toStdString());
    co_return QString::fromUtf8(result.standardOutput);
}

QCoro::Task<std::optional<QString>> NetworksetupProxyBackend::runAll(QList<QStringList> commands)
{
    for (QStringList& command : commands) {
        std::optional<QString> failure;
        try {
            co_await output(std::move(command));
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        if (failure)
            co_return failure;
    }
    co_return std::nullopt;
}

} // namespace plugins
