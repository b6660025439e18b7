/*
 * Turns a quick-edit request into an editor page. The text comes directly from the request or,
 * when there is a path, through a loader. A request without a save gets neither a save nor a leave
 * handler. Otherwise both handlers use saveAndClose, which reads the text, awaits the request's
 * save and closes the page only on a yes.
 */
#include "app/pages/editor/quick_editor_page.h"

#include "app/pages/editor/editor_page.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/native_lib_provider.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

#include <memory>

namespace editor_page {
namespace {

using Save = std::function<QCoro::Task<bool>(QString, std::string)>;

// The handle is weak, so a save that is still running does not keep a closed page alive.
std::weak_ptr<toolkit::Route> shownRouteOf(toolkit::BuildContext& context)
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
    return route ? std::weak_ptr<toolkit::Route>(route->shared_from_this())
                 : std::weak_ptr<toolkit::Route>();
}

// Reads the edited text, hands it to the save and closes the page when it says so and the
// page is still shown.
QCoro::Task<void> saveAndClose(std::weak_ptr<toolkit::Route> page, Save save, QString title,
                               std::shared_ptr<const EditorContent> content)
{
    QCoro::Task<QString> reading = content->readText();
    const QString text = co_await reading;
    QCoro::Task<bool> saving = save(std::move(title), text.toStdString());
    const bool close = co_await saving;
    // Locked only after both waits, as the page may have gone in the meantime. The save has run by
    // then; a missing page only means there is nothing left to close.
    const std::shared_ptr<toolkit::Route> route = page.lock();
    auto* modal = dynamic_cast<toolkit::ModalRoute*>(route.get());
    if (!close || !modal || !modal->isActive() || !modal->navigator())
        co_return;
    toolkit::NavigatorState* navigator = modal->navigator();
    // When another route lies above the page, a pop would close that one instead, so the page is
    // taken out by itself.
    if (modal->isCurrent())
        navigator->pop();
    else
        navigator->removeRoute(*modal);
}

// Text shares the final return with values outside the enumeration. There is no default label, so
// a compiler that checks switches can report an enumerator added later.
Language languageOf(features::form::QuickEditLanguage language)
{
    switch (language) {
    case features::form::QuickEditLanguage::Yaml:
        return Language::Yaml;
    case features::form::QuickEditLanguage::JavaScript:
        return Language::JavaScript;
    case features::form::QuickEditLanguage::Text:
        break;
    }
    return Language::Text;
}

// Makes the leave handler, which has three outcomes: no answer stays on the page, a no leaves
// without saving, and a yes stays while the save runs and closes the page itself.
EditorLeave offerSave(reactive::Container& container, Save save)
{
    return [&container, save = std::move(save)](
               toolkit::BuildContext& context, QString title,
               std::shared_ptr<const EditorContent> content) -> QCoro::Task<bool> {
        // The closure may be gone once the question is answered.
        Save saving = save;
        // Taken before the question, because the context is not to be relied on after the wait.
        const std::weak_ptr<toolkit::Route> page = shownRouteOf(context);
        presentation::Dialogs& dialogs = *container.read(providers::dialogsProvider);
        auto asking = dialogs.confirmDefault();
        const std::optional<bool> answer = co_await std::move(asking);
        if (!answer)
            co_return false;
        if (!*answer)
            co_return true;
        // The page stays; the save closes it once it succeeds.
        if (!page.expired())
            reactive::spawn(
                saveAndClose(page, std::move(saving), std::move(title), std::move(content)),
                "editor leave save");
        // Reached while the spawned save may still be running. If the save then refuses, the page
        // is still open with the edit in it.
        co_return false;
    };
}

} // namespace

features::form::QuickEditorPage quickEditorPage(reactive::Container& container)
{
    return [&container](features::form::QuickEditorRequest request) -> toolkit::ComponentPtr {
        EditorPageOptions options;
        options.title = request.title;
        options.language = languageOf(request.language);
        options.schema = request.schema;
        options.titleEditable = request.titleEditing == features::form::TitleEditing::Editable;
        // With a path the file is the source, and the request's text goes along only as ifMissing.
        // Without one the text is the content itself, and the native library is not needed.
        if (request.path) {
            core::NativeLib* library = container.read(providers::nativeLibProvider);
            options.loader = [library, path = *request.path,
                              ifMissing =
                                  request.text]() -> QCoro::Task<std::optional<EditorDocument>> {
                auto reading = readEditorDocument(*library, path, ifMissing);
                co_return co_await std::move(reading);
            };
        } else {
            options.content = request.text;
        }
        // Without a save the page only shows the text.
        if (!request.save)
            return std::make_shared<EditorPage>(container, std::move(options));
        // Copies the save, so this has to come before the move into onSave below; afterwards the
        // leave handler would get a moved-from function.
        if (request.leave == features::form::LeavePrompt::OfferSave)
            options.onPop = offerSave(container, request.save);
        options.onSave =
            [save = std::move(request.save)](
                toolkit::BuildContext& context, QString title,
                std::shared_ptr<const EditorContent> content) -> std::optional<QCoro::Task<void>> {
            // The save is copied into the task, which leaves the closure's own one in place for
            // the next time the user saves.
            return saveAndClose(shownRouteOf(context), save, std::move(title), std::move(content));
        };
        return std::make_shared<EditorPage>(container, std::move(options));
    };
}

} // namespace editor_page
