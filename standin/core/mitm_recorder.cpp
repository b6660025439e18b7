#include "standin/core/mitm_recorder.h"

#include "standin/core/content_decoding.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

std::string timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

std::int64_t millisBetween(const QDateTime& from, const std::optional<QDateTime>& to)
{
    return to ? from.msecsTo(*to) : 0;
}

QByteArray fieldName(const QByteArray& line)
{
    return line.left(line.indexOf(':')).trimmed();
}

QByteArray fieldValue(const QByteArray& line)
{
    return line.mid(line.indexOf(':') + 1).trimmed();
}

// Every value of the named header, in order, joined as one list.
QByteArray joinedValues(const QByteArrayList& headers, const QByteArray& name)
{
    QByteArrayList values;
    for (const QByteArray& header : headers) {
        if (fieldName(header).toLower() == name)
            values.append(fieldValue(header));
    }
    return values.join(", ");
}

nlohmann::ordered_json headerMap(const QByteArrayList& headers)
{
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const QByteArray& header : headers) {
        const std::string name = fieldName(header).toStdString();
        if (!map.contains(name))
            map[name] = nlohmann::ordered_json::array();
        map[name].push_back(QString::fromLatin1(fieldValue(header)).toStdString());
    }
    return map;
}

// The chunks' data of a chunked body, as far as the kept bytes reach.
QByteArray unchunked(const QByteArray& framed)
{
    QByteArray data;
    qsizetype at = 0;
    while (at < framed.size()) {
        const qsizetype lineEnd = framed.indexOf("\r\n", at);
        if (lineEnd < 0)
            break;
        bool ok = false;
        const qsizetype size =
            framed.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok || size <= 0)
            break;
        data.append(framed.mid(lineEnd + 2, size));
        at = lineEnd + 2 + size + 2;
    }
    return data;
}

} // namespace

MitmCaptureSettings MitmCaptureSettings::fromConfig(const nlohmann::ordered_json& mitm)
{
    MitmCaptureSettings settings;
    if (!mitm.is_object())
        return settings;
    const nlohmann::ordered_json limits = mitm.value("limits", nlohmann::ordered_json::object());
    const std::int64_t entries =
        limits.is_object() ? limits.value("capture-entries", std::int64_t(2000)) : 2000;
    const std::int64_t maxBody = limits.is_object()
                                     ? limits.value("max-body-size", std::int64_t(settings.maxBody))
                                     : settings.maxBody;
    settings.enabled = mitm.value("enable", false) && entries > 0;
    if (mitm.contains("capture") && mitm["capture"].is_boolean())
        settings.enabled = mitm["capture"].get<bool>();
    settings.maxEntries = std::size_t(std::max<std::int64_t>(entries, 1));
    settings.maxBody = qsizetype(std::max<std::int64_t>(maxBody, 0));
    return settings;
}

void MitmRecorder::configure(const MitmCaptureSettings& settings)
{
    if (settings.enabled && !m_settings.enabled)
        m_since = QDateTime::currentDateTimeUtc();
    m_settings = settings;
    while (m_exchanges.size() > m_settings.maxEntries)
        m_exchanges.pop_front();
}

std::int64_t MitmRecorder::begin(const QString& connection, const QByteArray& method,
                                 const QString& url, const QByteArray& version,
                                 const QByteArrayList& headers)
{
    Exchange exchange;
    exchange.id = m_nextId++;
    exchange.connection = connection;
    exchange.start = QDateTime::currentDateTimeUtc();
    exchange.method = method;
    exchange.url = url;
    exchange.proto = version;
    exchange.request.headers = headers;
    m_exchanges.push_back(std::move(exchange));
    if (m_exchanges.size() > m_settings.maxEntries)
        m_exchanges.pop_front();
    return m_exchanges.back().id;
}

const MitmRecorder::Exchange* MitmRecorder::find(std::int64_t id) const
{
    const auto found = std::find_if(m_exchanges.begin(), m_exchanges.end(),
                                    [id](const Exchange& exchange) { return exchange.id == id; });
    return found == m_exchanges.end() ? nullptr : &*found;
}

MitmRecorder::Exchange* MitmRecorder::find(std::int64_t id)
{
    return const_cast<Exchange*>(std::as_const(*this).find(id));
}

void MitmRecorder::keep(Side& side, const QByteArray& bytes) const
{
    side.size += bytes.size();
    // One byte past the bound tells later that the side was cut.
    const qsizetype room = m_settings.maxBody + 1 - side.kept.size();
    if (room > 0)
        side.kept.append(bytes.left(room));
}

void MitmRecorder::requestBody(std::int64_t id, const QByteArray& bytes)
{
    if (Exchange* exchange = find(id))
        keep(exchange->request, bytes);
}

void MitmRecorder::responseHead(std::int64_t id, int status, const QByteArray& version,
                                const QByteArrayList& headers)
{
    if (Exchange* exchange = find(id)) {
        exchange->firstByte = QDateTime::currentDateTimeUtc();
        exchange->status = status;
        exchange->proto = version;
        exchange->response.headers = headers;
    }
}

void MitmRecorder::responseBody(std::int64_t id, const QByteArray& bytes)
{
    if (Exchange* exchange = find(id))
        keep(exchange->response, bytes);
}

void MitmRecorder::finish(std::int64_t id, const QString& error)
{
    if (Exchange* exchange = find(id); exchange && !exchange->end) {
        exchange->end = QDateTime::currentDateTimeUtc();
        exchange->error = error;
    }
}

MitmRecorder::Json MitmRecorder::summary(const Exchange& exchange) const
{
    return {{"id", exchange.id},
            {"start", timeText(exchange.start)},
            {"pending", !exchange.end.has_value()},
            {"duration", millisBetween(exchange.start, exchange.end)},
            {"method", exchange.method.toStdString()},
            {"url", exchange.url.toStdString()},
            {"status", exchange.status},
            {"request-size", exchange.request.size},
            {"response-size", exchange.response.size},
            {"error", exchange.error.toStdString()}};
}

MitmRecorder::Json MitmRecorder::exchanges(const QString& connection) const
{
    Json list = Json::array();
    bool pending = false;
    for (const Exchange& exchange : m_exchanges) {
        if (exchange.connection != connection)
            continue;
        list.push_back(summary(exchange));
        pending = pending || !exchange.end;
    }
    // Each captured connection carries one exchange, so it is over once that one is.
    return {{"capturing", m_settings.enabled},
            {"since", timeText(m_since)},
            {"exchanges", std::move(list)},
            {"closed", !pending}};
}

MitmRecorder::Json MitmRecorder::exchange(std::int64_t id) const
{
    const Exchange* found = find(id);
    if (!found)
        return nullptr;
    const Exchange& exchange = *found;
    return {{"id", exchange.id},
            {"start", timeText(exchange.start)},
            {"pending", !exchange.end.has_value()},
            {"duration", millisBetween(exchange.start, exchange.end)},
            {"ttfb", millisBetween(exchange.start, exchange.firstByte)},
            {"method", exchange.method.toStdString()},
            {"url", exchange.url.toStdString()},
            {"original-url", ""},
            {"proto", exchange.proto.toStdString()},
            {"status", exchange.status},
            {"request-size", exchange.request.size},
            {"response-size", exchange.response.size},
            {"error", exchange.error.toStdString()},
            {"connection", exchange.connection.toStdString()},
            {"request-header", headerMap(exchange.request.headers)},
            {"response-header", headerMap(exchange.response.headers)},
            {"actions", Json::array()}};
}

MitmRecorder::Json MitmRecorder::sideBody(const Side& side) const
{
    QByteArray framed = side.kept;
    bool cut = framed.size() > m_settings.maxBody;
    framed.truncate(m_settings.maxBody);
    if (joinedValues(side.headers, "transfer-encoding").toLower().contains("chunked"))
        framed = unchunked(framed);
    const DecodedContent content = decodeContent(
        framed, joinedValues(side.headers, "content-encoding"), m_settings.maxBody, cut);
    return {{"data", content.bytes.toBase64().toStdString()},
            {"truncated", content.truncated},
            {"encoding", content.encoding.toStdString()}};
}

MitmRecorder::Json MitmRecorder::body(std::int64_t id, bool response) const
{
    const Exchange* found = find(id);
    if (!found)
        return nullptr;
    return sideBody(response ? found->response : found->request);
}

} // namespace standin
