#pragma once

#include "app/models/mitm/mitm_body_content.h"
#include "app/models/mitm/mitm_exchange.h"

#include <functional>
#include <string>

namespace mitm {

// One body with the content type of its side ("" when the side has none).
struct MitmBodyInput {
    models::MitmBody body;
    std::string contentType;
};

// A content whose charset was converted: the bytes now in UTF-8.
struct MitmCharsetInput {
    models::MitmBodyContent content;
    std::string converted;
    std::string contentType;
};

// Turns captured bodies into what the inspector shows. Both run on background workers, so they
// take one value and touch nothing else. read fails only for data that is not Base64.
struct MitmBodyReader {
    std::function<models::MitmBodyContent(const MitmBodyInput&)> read;
    // The converted text as the content to show, or the content unchanged when the text is not
    // plausible.
    std::function<models::MitmBodyContent(const MitmCharsetInput&)> readCharsetText;
};

// The reader of the inspector: text, images, Protobuf dumps and binary data.
[[nodiscard]] MitmBodyReader mitmBodyReader();

} // namespace mitm
