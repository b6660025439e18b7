/*
 * Answers named calls carrying JSON arguments by playing the part of a proxy core. handle passes
 * five methods that may use the network to functions that take over the reply, and gives the rest
 * to dispatch, whose return value or exception becomes the answer at once. YAML becomes the
 * running configuration in m_config through configOf and setup; listen, proxiesData and the route
 * lookups of m_probes then read it together with the group choices in m_selected. News that
 * belongs to no reply goes out as coreEvent. core.init has to come before the methods that build
 * paths, since they start from its home folder.
 */
#include "standin/core/core_methods.h"

#include "standin/core/core_error.h"
#include "standin/core/rule_set_compiler.h"
#include "standin/core/sealed_file.h"
#include "standin/core/share_links.h"

#include <yaml-cpp/yaml.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <set>

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

// Recurses through the document and gives scalars a JSON type from their spelling. Key order is
// kept, because Json is the ordered variant. A key that is itself a map or list makes
// as<std::string>() throw a YAML exception, which configOf turns into config_rejected.
Json yamlToJson(const YAML::Node& node)
{
    switch (node.Type()) {
    case YAML::NodeType::Map: {
        Json object = Json::object();
        for (const auto& entry : node)
            object[entry.first.as<std::string>()] = yamlToJson(entry.second);
        return object;
    }
    case YAML::NodeType::Sequence: {
        Json list = Json::array();
        for (const auto& item : node)
            list.push_back(yamlToJson(item));
        return list;
    }
    case YAML::NodeType::Scalar: {
        const std::string text = node.Scalar();
        // yaml-cpp tags a quoted scalar "!", so "8080" in quotes stays text while a bare 8080 goes
        // on to become a number. This test must come before the guesses below.
        if (node.Tag() == "!")
            return text;
        // Just these two spellings become booleans; yes, on or True stay text.
        if (text == "true" || text == "false")
            return text == "true";
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        // The number counts if strtoll consumed the whole text: 7890 does, while 1.5 stops at the
        // dot and 10s at the s, so both stay text. The empty check is needed because strtoll on ""
        // also leaves end at the terminator.
        if (!text.empty() && end && *end == '\0')
            return number;
        return text;
    }
    // A key written without a value arrives as Null and becomes JSON null, so later code sees the
    // key as present but empty.
    default:
        return nullptr;
    }
}

// Fetches a required text argument, throwing invalid_arguments when it is absent or of another
// type. An empty string passes, so callers that need content must check for it themselves.
std::string text(const Json& arguments, const char* key)
{
    if (!arguments.is_object() || !arguments.contains(key) || !arguments[key].is_string())
        throw CoreError("invalid_arguments", std::string("missing text \"") + key + "\"");
    return arguments[key].get<std::string>();
}

// Runs check over the list and reports just the entries that fail, each with its position in the
// input. For the filters ["a", "("] the answer is one entry with index 1. An empty answer means
// nothing was found wrong, which is also the result when list is not an array.
Json issues(const Json& list, const std::function<std::string(const Json&)>& check)
{
    Json found = Json::array();
    if (!list.is_array())
        return found;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string problem = check(list[index]);
        if (!problem.empty())
            found.push_back({{"index", index}, {"message", problem}});
    }
    return found;
}

// The file each geo resource is kept in, by the resource's key in "geox-url".
const std::map<QString, QString>& geoFiles()
{
    static const std::map<QString, QString> files = {
        {QStringLiteral("mmdb"), QStringLiteral("GEOIP.metadb")},
        {QStringLiteral("asn"), QStringLiteral("ASN.mmdb")},
        {QStringLiteral("geoip"), QStringLiteral("GEOIP.dat")},
        {QStringLiteral("geosite"), QStringLiteral("GEOSITE.dat")}};
    return files;
}

// The outcome of a geo download: skipped when the file holds these bytes already, else the file
// replaced, or the error.
Json storeGeoFile(QNetworkReply& response, const QString& path)
{
    if (response.error() != QNetworkReply::NoError)
        return {{"error", "download failed: " + response.errorString().toStdString()}};
    const QByteArray bytes = response.readAll();
    QFile current(path);
    // A file that does not exist yet fails to open, which falls through to writing it.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return {{"skipped", true}};
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the previous resource as it was.
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(bytes) < 0 || !saved.commit())
        return {{"error", "unable to write " + path.toStdString()}};
    return {{"skipped", false}};
}

// Builds the closing event of a geo update. The outcome's keys are merged beside updating false,
// so {"skipped": true} for type T gives {"type": T, "updating": false, "skipped": true}.
Json geoUpdate(const std::string& type, Json outcome)
{
    Json data = {{"type", type}, {"updating", false}};
    data.update(outcome);
    return {{"type", "geoUpdate"}, {"data", data}};
}

bool isLoopback(const QUrl& url)
{
    return url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost") ||
           url.host() == QLatin1String("::1");
}

// Groups and rules name proxies, so two of one name would make either ambiguous.
void rejectRepeatedProxyNames(const Json& proxies)
{
    if (!proxies.is_array())
        return;
    std::set<std::string> names;
    for (const Json& proxy : proxies) {
        const std::string name =
            proxy.is_object() && proxy.contains("name") && proxy["name"].is_string()
                ? proxy["name"].get<std::string>()
                : std::string();
        // Entries without a usable name yield an empty string and are passed over, so two nameless
        // proxies do not clash. insert reports false in second when the name is already in the
        // set.
        if (!name.empty() && !names.insert(name).second)
            throw CoreError("config_rejected", "proxy " + name + " is declared twice");
    }
}

Json traffic(std::int64_t up, std::int64_t down)
{
    return {{"up", up}, {"down", down}};
}

// A failed test answers a value below 1, as the client reads it: -1 when the test ran out of
// time, 0 for any other failure.
qint64 measuredDelay(const QNetworkReply& response, const QElapsedTimer& timer)
{
    switch (response.error()) {
    case QNetworkReply::NoError:
        // A reply within the first millisecond measures 0, which would read as a failure; it is
        // raised to 1.
        return std::max<qint64>(1, timer.elapsed());
    // The transfer timeout aborts the request; nothing else here does.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return -1;
    // HTTP error statuses end here too, since Qt reports them as reply errors: a 404 answers 0
    // however fast it came.
    default:
        return 0;
    }
}

} // namespace

// The two functions given to m_probes capture this rather than copies, so they see the
// configuration, choices and route version as they are when called, not as they were at
// construction.
CoreMethods::CoreMethods()
    : m_probes(
          [this](const std::string& proxyName) {
              return routeThrough(m_config, m_selected, proxyName);
          },
          [this] { return std::pair(m_coreEpoch, m_routeVersion); })
{
    connect(&m_proxy, &MixedProxy::opened, this, [this](const Json& tracker) {
        emit coreEvent({{"type", "request"}, {"data", tracker}});
    });
    connect(&m_proxy, &MixedProxy::looked, this, [this](const Json& query) {
        emit coreEvent({{"type", "dns"}, {"data", query}});
    });
    // The flag is tested as each line arrives, so lines logged while logging is off are dropped
    // and log.start does not bring them back.
    connect(
        &m_proxy, &MixedProxy::logLine, this, [this](const QString& level, const QString& payload) {
            if (m_logging)
                emit coreEvent(
                    {{"type", "log"},
                     {"data",
                      {{"LogLevel", level.toStdString()}, {"Payload", payload.toStdString()}}}});
        });
}

// Entry point for calls. The five methods named here receive the reply itself because they may
// answer after this function has returned; for the others the result of dispatch is sent before it
// returns.
void CoreMethods::handle(const std::string& method, const Json& arguments, Reply reply)
{
    try {
        if (method == "proxy.testDelay")
            return testDelay(arguments, std::move(reply));
        if (method == "ruleSet.compile")
            return compileRuleSet(arguments, std::move(reply));
        if (method == "geo.update")
            return updateGeo(arguments, std::move(reply));
        if (method == "probe.outboundIp")
            return m_probes.probeOutboundIp(arguments, std::move(reply));
        if (method == "probe.services")
            return m_probes.probeServices(arguments, std::move(reply));
        reply(dispatch(method, arguments));
    } catch (const CoreError& error) {
        // CoreError derives from std::runtime_error, so this handler has to stand before the
        // general one, or its code and details would be lost to internal_error.
        reply(error);
    } catch (const std::exception& error) {
        // Catches what dispatch did not phrase as a CoreError, such as the type error nlohmann
        // throws when value() is called on arguments that are not an object.
        reply(CoreError("internal_error", error.what()));
    }
}

// The first matching name wins and its return value is the whole reply; null means done with
// nothing to tell. Failures are thrown as CoreError rather than returned, apart from
// config.validate.
Json CoreMethods::dispatch(const std::string& method, const Json& arguments)
{
    if (method == "core.init") {
        m_homeDir = QString::fromStdString(text(arguments, "home-dir"));
        m_initialized = true;
        return nullptr;
    }
    if (method == "core.initialized")
        return m_initialized;
    // Accepted so that callers can go on, but nothing changes here.
    if (method == "core.gc" || method == "dns.clearCache" || method == "network.changed")
        return nullptr;
    // Fixed figures rather than measurements: 24 << 20 is 25165824, or 24 MiB when read as bytes.
    if (method == "core.memory")
        return {{"rss", 24 << 20},
                {"heap-inuse", 8 << 20},
                {"heap-idle", 2 << 20},
                {"stack-inuse", 1 << 20},
                {"runtime-other", 1 << 20}};
    if (method == "core.crash") {
        // Really crash, as the real core does, so that supervision sees an abnormal exit.
        std::abort();
    }
    if (method == "config.setup") {
        setup(arguments);
        return nullptr;
    }
    if (method == "config.update") {
        update(arguments);
        return nullptr;
    }
    // A rejected configuration is a normal answer here: the reply is the message as text, or null
    // when the file is accepted. The path is fetched inside the try as well, so a missing one is
    // also answered as text. The running configuration is not touched.
    if (method == "config.validate") {
        try {
            readConfig(QString::fromStdString(text(arguments, "path")));
            return nullptr;
        } catch (const CoreError& error) {
            return error.what();
        }
    }
    // The opened content goes back in the reply itself and is not written to disk here. An
    // unreadable file and a key that does not fit share the code decrypt_failed and differ in the
    // message.
    if (method == "config.decrypt") {
        QFile file(QString::fromStdString(text(arguments, "path")));
        if (!file.open(QIODevice::ReadOnly))
            throw CoreError("decrypt_failed", "unable to read " + file.fileName().toStdString());
        const auto opened = openSealedFile(file.readAll(), text(arguments, "age-secret-key"));
        if (!opened)
            throw CoreError("decrypt_failed", "no identity matched any of the recipients");
        return opened->toStdString();
    }
    if (method == "config.read" || method == "profile.outbounds")
        return readConfig(QString::fromStdString(text(arguments, "path")));
    if (method == "profile.base") {
        const Json config = readConfig(QString::fromStdString(text(arguments, "path")));
        const Json rules = config.value("rules", Json::array());
        Json matchRules = Json::array();
        // rfind with start 0 can match at the beginning alone, so this is a prefix test:
        // "MATCH,DIRECT" is taken, and a rule with MATCH further along is not.
        for (const Json& rule : rules)
            if (rule.is_string() && rule.get<std::string>().rfind("MATCH,", 0) == 0)
                matchRules.push_back(rule);
        // A key that is missing, written without a value or not a list counts as 0 instead of
        // failing the whole call.
        const auto countOf = [&config](const char* key) {
            const Json list = config.value(key, Json::array());
            return list.is_array() ? list.size() : 0;
        };
        // The digest hashes the parsed configuration dumped as JSON, so comments and spacing in
        // the YAML do not alter it, while a different key order does. It comes from Qt's qHash,
        // whose results may differ between Qt versions, so it is not fit for long-term storage.
        return {
            {"config", config},
            {"digest",
             QString::number(qHash(QByteArray::fromStdString(config.dump())), 16).toStdString()},
            {"match-rules", std::move(matchRules)},
            {"proxies", countOf("proxies")},
            {"proxy-groups", countOf("proxy-groups")},
            {"rules", countOf("rules")}};
    }
    if (method == "profile.build") {
        const Json config = readConfig(QString::fromStdString(text(arguments, "path")));
        // The JSON text is loaded as YAML, which accepts it, so that yaml-cpp can write it out
        // again. The reply is the path of the file that spill wrote, not the text.
        return spill(YAML::Dump(YAML::Load(config.dump())));
    }
    if (method == "profile.clearEffect" || method == "connection.reset")
        return nullptr;
    if (method == "provider.update") {
        // Only a provider of the running configuration can be read again.
        const std::string name = text(arguments, "name");
        for (const char* kind : {"proxy-providers", "rule-providers"})
            if (m_config.value(kind, Json::object()).contains(name))
                return nullptr;
        throw CoreError("provider_error", "provider " + name + " not found");
    }
    if (method == "listener.start") {
        m_listening = true;
        // listen throws when the port cannot be opened, so the synthetic connections are announced
        // just when it has succeeded.
        listen();
        announceSynthetic();
        return nullptr;
    }
    if (method == "proxy.list")
        return proxiesData();
    if (method == "proxy.select") {
        const std::string group = text(arguments, "group-name");
        const std::string proxy = text(arguments, "proxy-name");
        // operator[] creates an empty choice for a group not seen before, so picking "A" first
        // gives changed true, picking "A" again gives false, and picking "" for a new group gives
        // false. The route version rises on a change alone, which keeps repeated selections from
        // raising events.
        const bool changed = m_selected[group] != proxy;
        m_selected[group] = proxy;
        if (changed)
            routeChanged();
        // An empty message is how the core tells the application that the choice is taken.
        return {{"message", ""}, {"changed", changed}};
    }
    if (method == "proxy.definition") {
        const std::string name = text(arguments, "name");
        // At most one entry can match, because configOf refuses a configuration in which a proxy
        // name is repeated. An unknown name answers null, not an error.
        for (const Json& proxy : m_config.value("proxies", Json::array()))
            if (proxy.is_object() && proxy.value("name", "") == name)
                return proxy;
        return nullptr;
    }
    if (method == "proxy.validate" || method == "shareLink.encode") {
        const Json proxies = arguments.value("proxies", Json::array());
        // Validation looks for the presence of the two keys, not at their values. Encoding yields
        // one result per proxy, in the order given.
        if (method == "proxy.validate")
            return issues(proxies, [](const Json& proxy) {
                return proxy.is_object() && proxy.contains("name") && proxy.contains("type")
                           ? std::string()
                           : std::string("proxy needs a name and a type");
            });
        Json links = Json::array();
        for (const Json& proxy : proxies)
            links.push_back(encodeShareLink(proxy));
        return links;
    }
    if (method == "proxy.convert")
        return convertProxies(QString::fromStdString(text(arguments, "path")));
    if (method == "shareLink.decode") {
        Json decoded = Json::array();
        // A line that is not text is decoded as an empty one instead of being skipped, so the
        // results keep the positions of the lines.
        for (const Json& line : arguments.value("lines", Json::array()))
            decoded.push_back(decodeShareLink(QString::fromStdString(
                line.is_string() ? line.get<std::string>() : std::string())));
        return decoded;
    }
    if (method == "filter.validate")
        return issues(arguments.value("filters", Json::array()), [](const Json& filter) {
            return filter.is_string() &&
                           QRegularExpression(QString::fromStdString(filter.get<std::string>()))
                               .isValid()
                       ? std::string()
                       : std::string("invalid regular expression");
        });
    if (method == "provider.list" || method == "provider.get") {
        Json list = Json::array();
        // Held in a named variable because items() refers to the object it is called on; calling
        // it on the temporary from value() would leave the loop reading a destroyed object.
        const Json providers = m_config.value("proxy-providers", Json::object());
        // Both methods build the full list, and provider.get then picks one entry by name. count
        // is 1 once data was side-loaded under that name and 0 before; it does not count proxies.
        // update-at is a constant.
        for (const auto& [name, provider] : providers.items())
            list.push_back({{"name", name},
                            {"type", "Proxy"},
                            {"path", provider.value("path", "")},
                            {"count", m_sideLoaded.count(name) ? 1 : 0},
                            {"vehicle-type", provider.value("type", "HTTP")},
                            {"update-at", "2026-01-01T00:00:00Z"}});
        if (method == "provider.list")
            return list;
        const std::string name = text(arguments, "name");
        for (const Json& provider : list)
            if (provider["name"] == name)
                return provider;
        return nullptr;
    }
    if (method == "provider.sideLoad") {
        // The right side is evaluated first, so missing data throws before an entry for the name
        // is created. The name is not compared with the configured providers.
        m_sideLoaded[text(arguments, "name")] = text(arguments, "data");
        return nullptr;
    }
    if (method == "ruleSet.dump") {
        QFile file(QString::fromStdString(text(arguments, "path")));
        if (!file.open(QIODevice::ReadOnly))
            throw CoreError("rule_set_error", "unable to read " + file.fileName().toStdString());
        return file.readAll().toStdString();
    }
    if (method == "traffic.current") {
        // Answers the bytes moved since the previous call, not a rate: with a total of 1000 and a
        // last sample of 400 it gives 600, and an immediate second call gives 0. Since each call
        // moves the baseline, two callers would share the traffic between them.
        const std::int64_t up = m_proxy.totalUpload() - m_uploadAtLastSample;
        const std::int64_t down = m_proxy.totalDownload() - m_downloadAtLastSample;
        m_uploadAtLastSample = m_proxy.totalUpload();
        m_downloadAtLastSample = m_proxy.totalDownload();
        return traffic(std::max<std::int64_t>(up, 0), std::max<std::int64_t>(down, 0));
    }
    if (method == "traffic.total")
        return traffic(m_proxy.totalUpload(), m_proxy.totalDownload());
    if (method == "traffic.reset") {
        // The samples must be zeroed along with the totals. With an old sample of 1000 and 200 new
        // bytes, the next difference would be -800, shown as 0, and those 200 bytes would go
        // unreported.
        m_proxy.resetTotals();
        m_uploadAtLastSample = 0;
        m_downloadAtLastSample = 0;
        return nullptr;
    }
    if (method == "connection.list") {
        Json list = m_proxy.connections();
        // Synthetic entries follow the proxy's own connections. Their list is made for the current
        // UTC time at every call.
        for (Json& synthetic : m_synthetic.list(QDateTime::currentDateTimeUtc()))
            list.push_back(std::move(synthetic));
        return {{"connections", std::move(list)}};
    }
    if (method == "connection.count")
        return m_proxy.connectionCount() + m_synthetic.count();
    if (method == "connection.close") {
        const std::string id = text(arguments, "id");
        // The synthetic set is asked first, and an id it does not know is handed to the proxy.
        if (!m_synthetic.close(id))
            m_proxy.closeConnection(QString::fromStdString(id));
        return nullptr;
    }
    if (method == "connection.closeAll") {
        m_proxy.closeAll();
        m_synthetic.closeAll();
        return nullptr;
    }
    if (method == "log.start" || method == "log.stop") {
        m_logging = method == "log.start";
        return nullptr;
    }
    if (method == "listener.stop") {
        // Clearing the flag keeps a later config.update or config.setup from opening the port
        // again.
        m_listening = false;
        m_proxy.stop();
        return nullptr;
    }
    // Gives the same pair that the routeChanged event carries, so a client can compare the two to
    // tell whether it has missed a change.
    if (method == "route.watch")
        return {{"core-epoch", m_coreEpoch}, {"route-version", m_routeVersion}};
    if (method == "route.check")
        return m_probes.checkRoutes(arguments);
    if (method == "mitm.exchanges")
        return m_recorder.exchanges(QString::fromStdString(text(arguments, "id")));
    // Here id is a number, with 0 standing in when it is absent, while mitm.exchanges above needs
    // a text id and throws without one.
    if (method == "mitm.exchange")
        return m_recorder.exchange(arguments.value("id", std::int64_t(0)));
    if (method == "mitm.body")
        return m_recorder.body(arguments.value("id", std::int64_t(0)),
                               arguments.value("response", false));
    // Must stay below the mitm methods handled above, because the prefix matches those as well. It
    // separates a known but unsupported family from a name that is unknown altogether.
    if (method.rfind("mitm.", 0) == 0)
        throw CoreError("not_supported", method + " is not supported by this core");
    throw CoreError("unknown_method", "unknown method " + method);
}

// Reads and checks a file without changing m_config, so methods that inspect a profile leave the
// running configuration alone.
Json CoreMethods::readConfig(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CoreError("config_rejected", "unable to read " + path.toStdString());
    return configOf(file.readAll().toStdString());
}

// The proxies of a configuration, or of a subscription body that lists share links.
Json CoreMethods::convertProxies(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CoreError("convert_failed", "unable to read " + path.toStdString());
    const QByteArray content = file.readAll();
    try {
        return configOf(content.toStdString()).value("proxies", Json::array());
    } catch (const CoreError&) {
        return proxiesOfShareLinks(content);
    }
}

// A document without content is an empty configuration, as an empty file is.
Json CoreMethods::configOf(const std::string& yaml)
{
    try {
        const YAML::Node document = YAML::Load(yaml);
        Json config = document.IsNull() ? Json::object() : yamlToJson(document);
        if (!config.is_object())
            throw CoreError("config_rejected", "configuration is not a mapping");
        const Json port = config.value("mixed-port", Json(0));
        // A missing port counts as 0 and is accepted. A quoted "7890" is text after yamlToJson and
        // is refused, as is 70000, which the cast to quint16 in listen would otherwise turn into
        // 4464. The type test has to come first because get<int>() throws on text.
        if (!port.is_number_integer() || port.get<int>() < 0 || port.get<int>() > 65535)
            throw CoreError("config_rejected", "mixed-port must be a port number");
        rejectRepeatedProxyNames(config.value("proxies", Json::array()));
        return config;
    } catch (const YAML::Exception& error) {
        // Covers syntax errors as well as keys that cannot be read as text. The CoreErrors thrown
        // above are not YAML exceptions and pass through with their own messages.
        throw CoreError("config_rejected", std::string("invalid YAML: ") + error.what());
    }
}

// With a base, the overlay's top-level keys replace the base file's; without one, the
// application wrote the whole configuration as "config.yaml" in the home folder.
Json CoreMethods::setupConfig(const Json& arguments) const
{
    const Json base = arguments.is_object() ? arguments.value("base", Json()) : Json();
    if (!base.is_object())
        return readConfig(QDir(m_homeDir).filePath(QStringLiteral("config.yaml")));
    Json config = readConfig(QString::fromStdString(text(base, "path")));
    const Json overlay = base.value("overlay", Json());
    if (overlay.is_string()) {
        // The overlay is YAML text and goes through the same checks as a file. The merge is one
        // level deep: a base with dns: {a: 1, b: 2} under an overlay with dns: {a: 3} ends with
        // dns: {a: 3}, and b is gone.
        const Json laid = configOf(overlay.get<std::string>());
        for (const auto& [key, value] : laid.items())
            config[key] = value;
    }
    return config;
}

void CoreMethods::setup(const Json& arguments)
{
    // Assigned after reading and checking have succeeded, so a rejected file leaves the running
    // configuration in place.
    m_config = setupConfig(arguments);
    const Json selected = arguments.value("selected-map", Json::object());
    // The choices are added to those already held: groups that the map does not name keep their
    // earlier choice, and values that are not text are ignored.
    for (const auto& [group, proxy] : selected.items())
        if (proxy.is_string())
            m_selected[group] = proxy.get<std::string>();
    // The keys are written back onto themselves here; what counts is that an open listener
    // restarts with the new settings. If that throws, neither of the events below is sent.
    update(m_config);
    routeChanged();
    emit coreEvent({{"type", "loaded"}, {"data", "config"}});
}

// Takes over just these three keys and ignores others in arguments. A key that is present replaces
// the old value whole. An open listener is restarted even when the values are the same, and the
// route version stays as it is.
void CoreMethods::update(const Json& arguments)
{
    if (arguments.contains("mixed-port"))
        m_config["mixed-port"] = arguments["mixed-port"];
    if (arguments.contains("authentication"))
        m_config["authentication"] = arguments["authentication"];
    if (arguments.contains("geox-url"))
        m_config["geox-url"] = arguments["geox-url"];
    if (m_listening)
        listen();
}

void CoreMethods::announceSynthetic()
{
    if (m_syntheticAnnounced)
        return;
    // Set before the events go out, so a receiver that calls back into this object cannot start a
    // second round. Nothing here clears it, so stopping and starting the listener does not
    // announce them again.
    m_syntheticAnnounced = true;
    for (Json& record : m_synthetic.opened())
        emit coreEvent({{"type", "request"}, {"data", std::move(record)}});
}

// Derives the proxy's rules from m_config afresh, so it has to run again after a change to the
// port, the credentials or the capture settings.
void CoreMethods::listen()
{
    ProxyRules rules;
    for (const Json& pair : m_config.value("authentication", Json::array()))
        if (pair.is_string())
            rules.credentials.append(QString::fromStdString(pair.get<std::string>()));
    // Being set is what counts: the variable allows remote targets even with an empty value.
    rules.allowRemote = qEnvironmentVariableIsSet("OMBREL_STANDIN_ALLOW_REMOTE");
    // The recorder gets its settings before the proxy is handed a pointer to it. That pointer
    // refers to a member of this object and gives the proxy no ownership.
    m_recorder.configure(MitmCaptureSettings::fromConfig(m_config.value("mitm", Json())));
    rules.capture = &m_recorder;
    const int port = m_config.value("mixed-port", 0);
    // A result of 0 is taken as failure to listen.
    if (m_proxy.listen(quint16(port), rules) == 0)
        throw CoreError("config_rejected",
                        "unable to listen on mixed-port " + std::to_string(port));
}

// Answers two views: proxies maps a name to its description, and all keeps the order, with DIRECT
// first, then the declared proxies, then the groups. DIRECT is present even when the configuration
// declares nothing. Entries without a name are left out of both.
Json CoreMethods::proxiesData() const
{
    Json proxies = Json::object();
    Json all = Json::array();
    proxies["DIRECT"] = {{"name", "DIRECT"}, {"type", "Direct"}};
    all.push_back("DIRECT");
    for (const Json& proxy : m_config.value("proxies", Json::array())) {
        if (!proxy.is_object() || !proxy.contains("name"))
            continue;
        proxies[proxy["name"].get<std::string>()] = {{"name", proxy["name"]},
                                                     {"type", proxy.value("type", "")}};
        all.push_back(proxy["name"]);
    }
    for (const Json& group : m_config.value("proxy-groups", Json::array())) {
        if (!group.is_object() || !group.contains("name"))
            continue;
        const std::string name = group["name"].get<std::string>();
        const Json members = group.value("proxies", Json::array());
        const auto chosen = m_selected.find(name);
        // An empty choice hands the group back to its own pick.
        const bool pinned = chosen != m_selected.end() && !chosen->second.empty();
        // For members [A, B], a choice of B gives B, while no choice or an empty one gives A. A
        // group without members and without a choice gives empty text; the empty test must precede
        // front(), which is undefined on an empty list.
        const std::string now = pinned            ? chosen->second
                                : members.empty() ? std::string()
                                                  : members.front().get<std::string>();
        proxies[name] = {{"name", name},
                         {"type", group.value("type", "select")},
                         {"all", members},
                         {"now", now}};
        // Every group says whether it is hidden from the rule mode's list, false unless the
        // profile hides it, as the core reports it.
        const Json hidden = group.value("hidden", Json(false));
        proxies[name]["hidden"] = hidden.is_boolean() && hidden.get<bool>();
        all.push_back(name);
    }
    return {{"proxies", proxies}, {"all", all}};
}

QString CoreMethods::spillPath(const QString& suffix) const
{
    // The folder is the core's own, made on first use as the rule sets' is.
    const QString folder = QDir(m_homeDir).filePath(QStringLiteral("responses"));
    QDir().mkpath(folder);
    // A fresh UUID, written as 32 hex digits without braces or dashes, keeps one reply from
    // overwriting the file of another.
    return QDir(folder).filePath(QUuid::createUuid().toString(QUuid::Id128) + suffix);
}

// Puts a text into a file of its own and answers the path in its place. The length is passed
// explicitly, so zero bytes inside the text are written too.
Json CoreMethods::spill(const std::string& content) const
{
    const QString path = spillPath(QStringLiteral(".txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), qint64(content.size())) < 0)
        throw CoreError("spill_failed", "unable to write " + path.toStdString());
    return path.toStdString();
}

void CoreMethods::routeChanged()
{
    // Raised before the event is built, so receivers get the new version. The epoch is sent along
    // unchanged.
    ++m_routeVersion;
    emit coreEvent({{"type", "routeChanged"},
                    {"data", {{"core-epoch", m_coreEpoch}, {"route-version", m_routeVersion}}}});
}

// Works on the named file in the providers' rules folder, downloading it there first when a
// URL is given; only loopback URLs unless remote targets are allowed.
void CoreMethods::compileRuleSet(const Json& arguments, Reply reply)
{
    const QString name = QString::fromStdString(text(arguments, "name"));
    // The name is joined to a folder path below, so it must be a single file name: both kinds of
    // separator are refused, as are the two names that stand for a folder itself.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".." ||
        name == u".")
        throw CoreError("invalid_arguments", "not a rule set file name: " + name.toStdString());
    const QString path = QDir(m_homeDir).filePath(QStringLiteral("providers/rules/") + name);
    const QUrl url(QString::fromStdString(arguments.value("url", std::string())));
    // Without a URL the file must already be there; it is compiled and answered before this call
    // returns.
    if (url.isEmpty())
        return reply(compileRuleSetFile(path));
    if (!isLoopback(url) && !qEnvironmentVariableIsSet("OMBREL_STANDIN_ALLOW_REMOTE"))
        throw CoreError("request_error", "remote downloads are off", {{"reason", "connection"}});
    QNetworkReply* response = m_network.get(QNetworkRequest(url));
    // The lambda runs later from the event loop, so it holds its own copy of the path and takes
    // over the reply. With this as context, Qt drops the connection if the object is destroyed
    // first.
    connect(response, &QNetworkReply::finished, this, [response, path, reply = std::move(reply)] {
        // Deletion waits for the event loop, so the response can still be read in the rest of this
        // handler.
        response->deleteLater();
        const int status = response->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means no HTTP answer arrived, as when the connection is refused. A 404 also
        // sets error() but has a status, so it passes this test and is reported below as a bad
        // response with statusCode 404.
        if (response->error() != QNetworkReply::NoError && status == 0)
            return reply(CoreError("request_error", response->errorString().toStdString(),
                                   {{"reason", "connection"}}));
        if (status >= 400)
            return reply(
                CoreError("request_bad_response",
                          std::to_string(status) + " " +
                              response->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                  .toString()
                                  .toStdString(),
                          {{"statusCode", status}}));
        QSaveFile file(path);
        // QSaveFile does not create folders, so the path has to exist before open; constructing
        // the object above touches nothing on disk.
        QDir().mkpath(QFileInfo(path).path());
        if (!file.open(QIODevice::WriteOnly) || file.write(response->readAll()) < 0 ||
            !file.commit())
            return reply(CoreError("rule_set_error", "unable to write " + path.toStdString()));
        // This runs after handle has returned, out of reach of its catch blocks, so an error from
        // compiling has to be turned into a reply here.
        try {
            reply(compileRuleSetFile(path));
        } catch (const CoreError& error) {
            reply(error);
        }
    });
}

// Accepts at once and reports the download through "geoUpdate" events: "skipped" when the
// configuration names no URL for the resource or the file already holds the same bytes, an
// "error" when the download fails. Only loopback URLs unless remote targets are allowed.
void CoreMethods::updateGeo(const Json& arguments, Reply reply)
{
    const std::string type = text(arguments, "type");
    // Case and dashes do not matter: "Geo-IP" and "GEOIP" both become "geoip". The events still
    // carry the type as the caller wrote it.
    const QString key = QString::fromStdString(type).toLower().remove(u'-');
    const auto file = geoFiles().find(key);
    if (file == geoFiles().end())
        throw CoreError("invalid_arguments", "not a geo resource: " + type);
    const Json urls = m_config.value("geox-url", Json::object());
    const QUrl url(QString::fromStdString(urls.value(key.toStdString(), std::string())));
    // An unknown type has been refused by now, so it causes no event. From here the order is the
    // updating event, the null reply, then a closing event with updating false, whichever way the
    // update ends.
    emit coreEvent({{"type", "geoUpdate"}, {"data", {{"type", type}, {"updating", true}}}});
    reply(nullptr);
    if (url.isEmpty()) {
        emit coreEvent(geoUpdate(type, {{"skipped", true}}));
        return;
    }
    if (!isLoopback(url) && !qEnvironmentVariableIsSet("OMBREL_STANDIN_ALLOW_REMOTE")) {
        emit coreEvent(geoUpdate(type, {{"error", "remote downloads are off"}}));
        return;
    }
    const QString path = QDir(m_homeDir).filePath(file->second);
    QNetworkReply* response = m_network.get(QNetworkRequest(url));
    // finished is emitted for failed downloads too, which is why storeGeoFile looks at the error
    // before it reads the body.
    connect(response, &QNetworkReply::finished, this, [this, response, path, type] {
        response->deleteLater();
        emit coreEvent(geoUpdate(type, storeGeoFile(*response, path)));
    });
}

// Measures one HEAD request to the test URL and tells the result twice, as an event and as the
// reply. The proxy name labels the result and is not used here to choose a route.
void CoreMethods::testDelay(const Json& arguments, Reply reply)
{
    const std::string name = text(arguments, "proxy-name");
    const std::string url = text(arguments, "test-url");
    const int timeout = arguments.value("timeout", 5000);
    const QUrl target(QString::fromStdString(url));
    // A refused target is answered with the value 0, like a failed test, where compileRuleSet
    // throws request_error for the same condition.
    if (!isLoopback(target) && !qEnvironmentVariableIsSet("OMBREL_STANDIN_ALLOW_REMOTE")) {
        const Json delay = {{"name", name}, {"url", url}, {"value", 0}};
        emit coreEvent({{"type", "delay"}, {"data", delay}});
        return reply(delay);
    }
    QNetworkRequest request(target);
    // The limit is in milliseconds, 5000 unless the caller gives one. Reaching it aborts the
    // transfer, which measuredDelay reports as -1.
    request.setTransferTimeout(timeout);
    auto timer = std::make_shared<QElapsedTimer>();
    // Started before the request is sent, so that connecting is part of the measured time. The
    // lambda shares ownership of the timer, as this function has returned by the time it is read.
    timer->start();
    QNetworkReply* response = m_network.head(request);
    connect(response, &QNetworkReply::finished, this,
            [this, response, timer, name, url, reply = std::move(reply)] {
                response->deleteLater();
                const Json delay = {
                    {"name", name}, {"url", url}, {"value", measuredDelay(*response, *timer)}};
                emit coreEvent({{"type", "delay"}, {"data", delay}});
                reply(delay);
            });
}

} // namespace standin
