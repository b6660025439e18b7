/*
 * Sets up an editor page on YAML text whose loader awaits the profile's preview and makes a
 * document of it.
 */
#include "app/pages/editor/preview_profile_view.h"

#include "app/pages/editor/editor_page.h"
#include "app/providers/native_lib_provider.h"
#include "reactive/container.h"

namespace editor_page {

toolkit::ComponentPtr PreviewProfileView::build(toolkit::BuildContext&) const
{
    EditorPageOptions options;
    options.title = QString::fromStdString(m_profile.displayLabel());
    options.language = Language::Yaml;
    options.schema = features::editor::EditorSchema::Config;
    core::NativeLib* library = m_container.read(providers::nativeLibProvider);
    // Holds copies instead of the view itself, so it does not depend on the view's lifetime. The
    // captures live in the closure, which therefore has to stay alive until the load ends.
    options.loader = [library, preview = m_preview,
                      id = m_profile.id]() -> QCoro::Task<std::optional<EditorDocument>> {
        const std::string text = co_await preview(id);
        const QString content = QString::fromStdString(text);
        co_return co_await createEditorDocument(*library, content);
    };
    return std::make_shared<EditorPage>(m_container, std::move(options));
}

} // namespace editor_page
