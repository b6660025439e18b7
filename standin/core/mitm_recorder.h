#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace standin {

// What the configuration's "mitm" section asks of the capture.
struct MitmCaptureSettings {
    bool enabled = false;
    // Body bytes kept per side; the rest only counts.
    qsizetype maxBody = 4 * 1024 * 1024;
    // Exchanges kept; the oldest go first.
    std::size_t maxEntries = 2000;

    // Capture is on when the section enables interception and allows at least one entry;
    // a "capture" key, when present, decides on its own.
    [[nodiscard]] static MitmCaptureSettings fromConfig(const nlohmann::ordered_json& mitm);
};

// The HTTP exchanges seen on the mixed port, as "mitm.exchanges", "mitm.exchange" and
// "mitm.body" report them. Event loop only.
class MitmRecorder final {
public:
    using Json = nlohmann::ordered_json;

    // New settings; switching capture on starts a new recording period.
    void configure(const MitmCaptureSettings& settings);
    [[nodiscard]] bool capturing() const { return m_settings.enabled; }

    // A request was sent on; its head as it came from the client. Answers the exchange's id.
    std::int64_t begin(const QString& connection, const QByteArray& method, const QString& url,
                       const QByteArray& version, const QByteArrayList& headers);
    void requestBody(std::int64_t id, const QByteArray& bytes);
    void responseHead(std::int64_t id, int status, const QByteArray& version,
                      const QByteArrayList& headers);
    void responseBody(std::int64_t id, const QByteArray& bytes);
    // The exchange ended: with an error when it failed before its reply was complete.
    void finish(std::int64_t id, const QString& error = {});

    [[nodiscard]] Json exchanges(const QString& connection) const;
    [[nodiscard]] Json exchange(std::int64_t id) const;
    [[nodiscard]] Json body(std::int64_t id, bool response) const;

private:
    struct Side {
        QByteArrayList headers;
        QByteArray kept;
        std::int64_t size = 0;
    };
    struct Exchange {
        std::int64_t id = 0;
        QString connection;
        QDateTime start;
        std::optional<QDateTime> firstByte;
        std::optional<QDateTime> end;
        QByteArray method;
        QString url;
        QByteArray proto;
        int status = 0;
        QString error;
        Side request;
        Side response;
    };

    [[nodiscard]] const Exchange* find(std::int64_t id) const;
    Exchange* find(std::int64_t id);
    void keep(Side& side, const QByteArray& bytes) const;
    [[nodiscard]] Json summary(const Exchange& exchange) const;
    [[nodiscard]] Json sideBody(const Side& side) const;

    MitmCaptureSettings m_settings;
    QDateTime m_since = QDateTime::currentDateTimeUtc();
    std::int64_t m_nextId = 1;
    std::deque<Exchange> m_exchanges;
};

} // namespace standin
