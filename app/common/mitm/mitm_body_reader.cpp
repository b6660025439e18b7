/*
 * Builds a body reader from two functions: the first decodes a Base64 body into bytes and carries
 * its truncated flag and encoding along, the second returns the content it is given.
 */
#include "app/common/mitm/mitm_body_reader.h"

#include <QByteArray>

#include <stdexcept>

namespace common {

MitmBodyReader binaryMitmBodyReader()
{
    return {[](const MitmBodyInput& input) {
                const QByteArray data = QByteArray::fromStdString(input.body.data);
                // The default decoding skips invalid characters and would return wrong bytes; this
                // option makes it fail instead.
                auto decoded =
                    QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    throw std::invalid_argument("the body is not Base64");
                models::MitmBodyContent content;
                content.bytes = decoded.decoded.toStdString();
                content.truncated = input.body.truncated;
                content.encoding = input.body.encoding;
                return content;
            },
            [](const MitmCharsetInput& input) { return input.content; }};
}

} // namespace common
