#pragma once

#include "app/widgets/page_hooks/text_page.h"

namespace editor_page {

// The editor page as the screens below it open a text: read-only, in the text's language.
[[nodiscard]] std::shared_ptr<const page_hooks::TextPageBuilder> textPageBuilder();

} // namespace editor_page
