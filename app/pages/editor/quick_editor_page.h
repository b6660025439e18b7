#pragma once

#include "app/features/form/show_quick_edit.h"

namespace reactive {
class Container;
}

namespace editor_page {

// The code editor page a quick edit opens: the request's text, language and schema, a title
// that cannot be edited, and a save that closes the page once the request's save agrees.
// `container` outlives every page it makes.
[[nodiscard]] form::QuickEditorPage quickEditorPage(reactive::Container& container);

} // namespace editor_page
