/*
 * Connects the general text page to rewrite modules by filling in its load, edit, save and leave
 * hooks. openModuleEditor() gathers what the hooks need in one shared, read-only context, pushes
 * the page and waits for it to close. Saving passes the page's close function on to the modules
 * action, so the page stays open until that action closes it. Leaving may start the same save in
 * the background.
 */
#include "app/features/mitm/module_editor.h"

#include "app/common/read_text_file.h"
#include "app/features/connection/views/push_text_page.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/mitm_module_edit.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <QDir>

namespace features::mitm {

namespace {

// What the page's hooks share: the opening's module, attachments and the objects they reach.
struct EditorContext {
    // Both references are borrowed from the container's providers, so sharing this context does
    // not keep them alive.
    providers::MitmModulesAction& action;
    presentation::Dialogs& dialogs;
    // Empty for a new module.
    std::optional<models::MitmModule> module;
    std::vector<std::pair<std::string, QByteArray>> attachments;
};

// The shared pointer is taken by value so that the coroutine keeps the context alive while
// suspended, even if the page has dropped its hooks. Module and attachments are copied, which
// leaves them intact for another attempt after a failed save.
QCoro::Task<void> save(std::shared_ptr<const EditorContext> editor, QString text,
                       page_hooks::CloseTextPage close)
{
    auto saving = editor->action.saveFromEditor(
        providers::MitmModuleEdit{editor->module, text.toStdString(), editor->attachments},
        std::move(close));
    co_await std::move(saving);
}

// The result says whether the page may close now. A dismissed question gives false and the user
// stays; a no gives true and the changes are dropped; a yes gives false, because the save has to
// finish first.
QCoro::Task<bool> leave(std::shared_ptr<const EditorContext> editor, QString text,
                        page_hooks::CloseTextPage close)
{
    auto asking = editor->dialogs.confirmDefault();
    const std::optional<bool> answer = co_await std::move(asking);
    if (!answer)
        co_return false;
    if (!*answer)
        co_return true;
    // The save closes the page once it has succeeded; a failure leaves the text to correct.
    reactive::spawn(save(editor, std::move(text), std::move(close)), "mitm module save");
    co_return false;
}

} // namespace

QCoro::Task<void> openModuleEditor(toolkit::BuildContext& context, reactive::Container& container,
                                   providers::MitmModuleEditorRequest request)
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    // The module is copied because the request's own is still read below for the path and title.
    // The attachments are not needed there and are moved.
    auto editor = std::make_shared<const EditorContext>(
        EditorContext{providers::mitmModulesActionOf(container), providers::dialogsOf(container),
                      request.module, std::move(request.attachments)});
    std::optional<QString> path;
    // Only an existing module has a file; an empty path makes the load hook use the template.
    if (request.module)
        path = QDir(container.read(providers::appPathProvider)->mitmModulesPath())
                   .filePath(QString::fromStdString(request.module->fileName()));
    const QString blank = QString::fromStdString(providers::mitmModuleTemplate(messages));

    page_hooks::TextPageEditing editing;
    // Path and template are captured by value, since the page calls the hook on its own schedule.
    editing.load = [path, blank]() -> QCoro::Task<std::optional<QString>> {
        if (!path)
            co_return blank;
        auto reading = reactive::runInBackground(
            [](const QString& file) { return common::readTextFile(file); }, *path);
        // An empty optional is passed on as such, which keeps a missing text apart from a file
        // that is merely empty. After this suspension only locals are used, not the captures.
        const std::optional<std::string> text = co_await std::move(reading);
        co_return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
    };
    // The hook stays unset when the request brings no edit. Otherwise it converts to UTF-8 for the
    // edit and back for the page.
    if (request.editText)
        editing.edit = [edit = std::move(request.editText)](const QString& text) {
            return QString::fromStdString(edit(text.toStdString()));
        };
    // The page's first argument is ignored. The hook only forwards to the coroutine, which gets
    // its own share of the context.
    editing.save = [editor](QString, QString text, page_hooks::CloseTextPage close) {
        return save(editor, std::move(text), std::move(close));
    };
    editing.leave = [editor](QString, QString text, page_hooks::CloseTextPage close) {
        return leave(editor, std::move(text), std::move(close));
    };
    page_hooks::TextPageRequest page{request.module
                                         ? QString::fromStdString(request.module->name)
                                         : QString::fromStdString(messages.mitmNewModule()),
                                     {},
                                     page_hooks::TextPageLanguage::Ini,
                                     std::move(editing)};
    auto pushed = connection::pushTextPage(context, container, std::move(page));
    co_await std::move(pushed);
}

std::function<void(toolkit::BuildContext&, providers::MitmModuleEditorRequest)>
moduleEditorOpener(reactive::Container& container)
{
    // The returned function holds a reference to the container, so it must not be called after the
    // container is gone.
    return
        [&container](toolkit::BuildContext& context, providers::MitmModuleEditorRequest request) {
            reactive::spawn(openModuleEditor(context, container, std::move(request)),
                            "mitm module editor");
        };
}

} // namespace features::mitm
