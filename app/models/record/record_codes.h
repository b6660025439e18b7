#pragma once

#include "app/models/record/code_entry.h"

namespace records::codes {

using records::Audience;
using records::CodeEntry;

// Failures of reading and writing files, shared by every library above.
inline constexpr CodeEntry kFileUnreadable{"file_unreadable", "files", Audience::Internal};
// A file or folder could not be made, written, replaced or removed.
inline constexpr CodeEntry kFileUnwritable{"file_unwritable", "files", Audience::Internal};
// A file checked a moment ago is no longer there.
inline constexpr CodeEntry kFileGone{"file_gone", "files", Audience::Internal};

inline constexpr CodeEntry kJsonSyntax{"json_syntax", "records", Audience::Internal};
inline constexpr CodeEntry kJsonType{"json_type", "records", Audience::Internal};
inline constexpr CodeEntry kYamlSyntax{"yaml_syntax", "records", Audience::Internal};
// Its message is written for the user and shown as it stands.
inline constexpr CodeEntry kInvalidArgument{"invalid_argument", "records", Audience::Shown};

inline constexpr const CodeEntry* kAll[] = {
    &kFileUnreadable, &kFileUnwritable, &kFileGone,        &kJsonSyntax,
    &kJsonType,       &kYamlSyntax,     &kInvalidArgument,
};

} // namespace records::codes
