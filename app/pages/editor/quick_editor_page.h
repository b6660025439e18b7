#pragma once

#include "app/features/form/show_quick_edit.h"

namespace reactive {
class Container;
}

namespace editor_page {

// The code editor page a quick edit opens: the request's text or file, language, schema and
// title, a save that closes the page once the request's save agrees, and the request's leave
// prompt.
// `container` outlives every page it makes.
[[nodiscard]] features::form::QuickEditorPage quickEditorPage(reactive::Container& container);

} // namespace editor_page
