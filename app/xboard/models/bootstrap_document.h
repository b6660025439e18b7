#pragma once

#include "app/xboard/models/bootstrap_envelope.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace xbpanel {

// An envelope found in a downloaded document and the form it was found in: "json_envelope",
// "jsonp_wrapped", "html_wrapped", "raw_base64" or "quoted_base64".
struct BootstrapParseResult {
    BootstrapEnvelope envelope;
    std::string parsePath;

    bool operator==(const BootstrapParseResult&) const = default;
};

// Reads a document as served by plain web and object-storage hosts, which may wrap it: a JSON
// object, a JSONP call, an HTML page, bare base64 or quoted base64, in that order of trial.
// Never throws; none when no form holds an envelope.
[[nodiscard]] std::optional<BootstrapParseResult> parseBootstrapDocument(const QByteArray& bytes);

// UTF-8 text of bytes that may start with a UTF-8 or UTF-16 byte-order mark.
[[nodiscard]] QString decodeTextBytes(const QByteArray& bytes);
// The text of the first "pre", "code", "body" or "p" element, else the page without tags.
[[nodiscard]] std::optional<QString> unwrapHtml(const QString& text);
[[nodiscard]] QString decodeHtmlEntities(QString text);

} // namespace xbpanel
