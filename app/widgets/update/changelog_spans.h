#pragma once

#include "app/models/changelog/changelog.h"

#include "lumiq_ui/chrome/update_notes_span.h"
#include "toolkit/painting/text_span.h"

#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace widgets {

// A release's changelog as the update dialog shows it under the tag line: for each shown group
// a heading ("\n", title, "\n") in the emphasised subheadline style, in the error colour for
// breaking changes and the primary colour for the rest, then one regular "• text\n" line per
// entry. Texts come from the context's messages.
[[nodiscard]] std::vector<toolkit::TextSpan>
buildChangelogSpans(toolkit::BuildContext& context, const models::ChangelogVersion& version);

// The update notes' change-log hook for a release whose body is `notes`: the changelog embedded
// there built into runs, or none when it carries no usable one (which goes to `warn`). It reads
// the whole body, whatever part of it the dialog lists when it finds none.
[[nodiscard]] lumiq::UpdateNotesReader changelogNotesReader(toolkit::BuildContext& context,
                                                            std::optional<std::string> notes,
                                                            models::ChangelogWarning warn);

} // namespace widgets
