#pragma once

#include "toolkit/painting/text_span.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Reads the change log a release body carries as styled runs, breaks included (the runs are
// joined as they are), or none when the body holds no change log the reader knows.
using UpdateNotesReader =
    std::function<std::optional<std::vector<toolkit::TextSpan>>(const QString& body)>;

// The text of a found release in the update prompt: the tag as a title, then the runs the
// reader finds in the body, each keeping its own style. Without a reader, or when it finds nothing,
// the body's hyphen list: each line "- text" (after optional blanks) gives an item "- text \n",
// empty ones dropped, below an empty line.
[[nodiscard]] toolkit::TextSpan updateNotesSpan(toolkit::BuildContext& context, const QString& tag,
                                                const std::optional<QString>& body,
                                                const UpdateNotesReader& readNotes = {});

} // namespace lumiq
