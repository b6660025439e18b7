#pragma once

#include "app/common/network/dav_transport.h"
#include "app/models/common/dav_props.h"

#include <QByteArray>
#include <QCoroTask>

#include <string>

namespace network {

// The backup page's WebDAV client: checks the server, creates the application's folder,
// uploads and downloads the archive under it.
class DAVClient final {
public:
    static constexpr const char* kFolder = "/Ombrel";

    // `props.password` is the plain password. Throws for an address that does not parse.
    // `certificateRule` decides on untrusted certificates (none refuses them) and must outlive
    // the client.
    DAVClient(const models::DAVProps& props, const HttpOverrides* certificateRule);

    [[nodiscard]] std::string archivePath() const;

    // False on any failure, which is logged.
    [[nodiscard]] QCoro::Task<bool> ping();
    // A folder that exists already (405) counts as made.
    [[nodiscard]] QCoro::Task<void> ensureFolder();
    [[nodiscard]] QCoro::Task<void> upload(std::string path, QByteArray bytes);
    // A 206 is accepted only when its range covers the whole body.
    [[nodiscard]] QCoro::Task<QByteArray> download(std::string path);

private:
    DAVTransport m_transport;
    std::string m_fileName;
};

} // namespace network
