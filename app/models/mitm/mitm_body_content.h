#pragma once

#include <string>

namespace models {

// How the inspector shows a body; the order is the order of preference between the views.
enum class MitmBodyKind { Text, Image, Binary };

enum class MitmBodyFormat { Plain, Protobuf };

// The highlighting of a text in the editors.
enum class Language { Json, JavaScript, Xml, Text };

// A captured body prepared for display. The bytes are the body as the core kept it, never
// changed by decoding; the hex and image views show them.
struct MitmBodyContent {
    MitmBodyKind kind = MitmBodyKind::Binary;
    std::string bytes;
    // Empty unless the kind is text.
    std::string text;
    // The start of the text shown inline.
    std::string preview;
    Language language = Language::Text;
    bool truncated = false;
    // The content coding the core could not undo, when it kept the body binary.
    std::string undecodedEncoding;
    MitmBodyFormat format = MitmBodyFormat::Plain;
    // A character set the bytes are still to be converted from; never a UTF-8 or ASCII label.
    std::string charset;

    friend bool operator==(const MitmBodyContent&, const MitmBodyContent&) = default;
};

} // namespace models
