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

enum class UpdateNoteKind { Heading, Item };

// One line of a release's change log as its reader gives it, breaks included: the lines are
// joined as they are.
struct UpdateNoteLine {
    UpdateNoteKind kind = UpdateNoteKind::Item;
    QString text;

    bool operator==(const UpdateNoteLine&) const = default;
};

// Reads the change log a release body carries: its lines, or none when the body holds no
// change log the reader knows.
using UpdateNotesReader =
    std::function<std::optional<std::vector<UpdateNoteLine>>(const QString& body)>;

// The text of a found release in the update prompt: the tag as a title, then the lines the
// reader finds in the body, headings emphasised. Without a reader, or when it finds nothing,
// the body's hyphen list: each line "- text" (after optional blanks) gives an item "- text \n",
// empty ones dropped, below an empty line.
[[nodiscard]] toolkit::TextSpan updateNotesSpan(toolkit::BuildContext& context, const QString& tag,
                                                const std::optional<QString>& body,
                                                const UpdateNotesReader& readNotes = {});

} // namespace lumiq
