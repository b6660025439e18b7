#include "app/mitm/mitm_body_reader.h"

#include "app/mitm/mitm_body.h"

namespace mitm {

MitmBodyReader mitmBodyReader()
{
    return {[](const MitmBodyInput& input) { return readMitmBody(input.body, input.contentType); },
            [](const MitmCharsetInput& input) {
                return readMitmCharsetText(input.content, input.converted, input.contentType);
            }};
}

} // namespace mitm
