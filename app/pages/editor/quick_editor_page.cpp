#include "app/pages/editor/quick_editor_page.h"

#include "app/pages/editor/editor_page.h"

#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <memory>

namespace editor_page {
namespace {

// Reads the edited text, hands it to the save and closes the page when it says so and the
// page is still shown.
QCoro::Task<void> saveAndClose(std::weak_ptr<toolkit::Route> page,
                               std::function<QCoro::Task<bool>(std::string)> save,
                               std::shared_ptr<const EditorContent> content)
{
    QCoro::Task<QString> reading = content->readText();
    const QString text = co_await reading;
    QCoro::Task<bool> saving = save(text.toStdString());
    const bool close = co_await saving;
    const std::shared_ptr<toolkit::Route> route = page.lock();
    auto* modal = dynamic_cast<toolkit::ModalRoute*>(route.get());
    if (!close || !modal || !modal->isActive() || !modal->navigator())
        co_return;
    toolkit::NavigatorState* navigator = modal->navigator();
    if (modal->isCurrent())
        navigator->pop();
    else
        navigator->removeRoute(*modal);
}

Language languageOf(form::QuickEditLanguage language)
{
    return language == form::QuickEditLanguage::Yaml ? Language::Yaml : Language::Text;
}

} // namespace

form::QuickEditorPage quickEditorPage(reactive::Container& container)
{
    return [&container](form::QuickEditorRequest request) -> toolkit::ComponentPtr {
        EditorPageOptions options;
        options.title = request.title;
        options.content = request.text;
        options.language = languageOf(request.language);
        options.schema = request.schema;
        options.onSave =
            [save = std::move(request.save)](
                toolkit::BuildContext& context, QString,
                std::shared_ptr<const EditorContent> content) -> std::optional<QCoro::Task<void>> {
            toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
            std::weak_ptr<toolkit::Route> page;
            if (route)
                page = route->shared_from_this();
            return saveAndClose(std::move(page), save, std::move(content));
        };
        return std::make_shared<EditorPage>(container, std::move(options));
    };
}

} // namespace editor_page
