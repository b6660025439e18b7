#pragma once

#include <optional>
#include <string>
#include <string_view>

// Field dumps of Protobuf messages read without their schema: field numbers, and values whose
// types are guessed from the wire types.
namespace mitm {

struct ProtobufReading {
    // The data may stop in the middle of a field: the fields before it are still shown.
    bool cut = false;
    // Nothing says the data is Protobuf, so field numbers no schema would use reject it.
    bool guessed = false;
};

// The fields of the message, one per line and nested messages indented; none when the bytes
// are not a message with at least one field.
[[nodiscard]] std::optional<std::string> decodeProtobuf(std::string_view bytes,
                                                        ProtobufReading reading = {});

// Every message of a gRPC body, each headed by "# " and its count. A truncated body shows
// the messages it holds completely; an untruncated one must consist of whole messages.
[[nodiscard]] std::optional<std::string> decodeGrpc(std::string_view bytes, bool truncated);

// Bytes as "<hex>", the first 256 of a longer payload followed by its full length.
[[nodiscard]] std::string protobufRawBytes(std::string_view bytes);

} // namespace mitm
