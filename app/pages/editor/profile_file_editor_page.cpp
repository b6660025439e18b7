/*
 * Builds editor pages on a profile file and hands the edited bytes back to the form that asked for
 * them. Saving and a confirmed leave both go through acceptAndClose, which reads the content,
 * awaits the form's answer and closes the page only on a yes. The page is held weakly across the
 * waits, since it may be gone by the time they end.
 */
#include "app/pages/editor/profile_file_editor_page.h"

#include "app/l10n/app_localizations.h"
#include "app/pages/editor/editor_page.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/native_lib_provider.h"

#include "reactive/container.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"

namespace editor_page {
namespace {

using Accept = std::function<QCoro::Task<bool>(QByteArray)>;

// Does nothing when the route is gone, inactive or without a navigator, so it can be called after
// a wait of any length.
void closePage(const std::weak_ptr<toolkit::Route>& page)
{
    const std::shared_ptr<toolkit::Route> route = page.lock();
    auto* modal = dynamic_cast<toolkit::ModalRoute*>(route.get());
    if (!modal || !modal->isActive() || !modal->navigator())
        return;
    // A pop takes the topmost route, which is this page only while it is current. With a dialog
    // above it, the page is removed from beneath and the dialog stays.
    if (modal->isCurrent())
        modal->navigator()->pop();
    else
        modal->navigator()->removeRoute(*modal);
}

// Turns the context into a handle that may be kept across a wait. Outside a modal route the handle
// is empty, and closePage then does nothing.
std::weak_ptr<toolkit::Route> pageOf(toolkit::BuildContext& context)
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
    return route ? std::weak_ptr<toolkit::Route>(route->shared_from_this())
                 : std::weak_ptr<toolkit::Route>();
}

// Takes its arguments by value, so the running task owns them and does not need the closure that
// started it.
QCoro::Task<void> acceptAndClose(std::weak_ptr<toolkit::Route> page, Accept accept,
                                 std::shared_ptr<const EditorContent> content)
{
    QCoro::Task<QByteArray> reading = content->readBytes();
    QByteArray bytes = co_await reading;
    QCoro::Task<bool> accepting = accept(std::move(bytes));
    if (co_await accepting)
        closePage(page);
}

} // namespace

views::profiles::ProfileFileEditor profileFileEditor(reactive::Container& container)
{
    return [&container](views::profiles::ProfileFileEdit edit) -> toolkit::ComponentPtr {
        EditorPageOptions options;
        options.title = edit.title;
        options.language = Language::Yaml;
        options.schema = features::editor::EditorSchema::Config;
        options.readOnly = false;
        core::NativeLib* library = container.read(providers::nativeLibProvider);
        options.loader = [library, start = edit.startBytes,
                          path = edit.path]() -> QCoro::Task<std::optional<EditorDocument>> {
            // Tests for presence, not length: an edit that emptied the file opens empty instead of
            // showing the file again.
            if (start) {
                auto creating = createEditorDocument(*library, QString::fromUtf8(*start));
                co_return co_await std::move(creating);
            }
            auto reading = readEditorDocument(*library, path);
            co_return co_await std::move(reading);
        };
        options.onSave =
            [accept = edit.accept](
                toolkit::BuildContext& context, QString,
                std::shared_ptr<const EditorContent> content) -> std::optional<QCoro::Task<void>> {
            return acceptAndClose(pageOf(context), accept, std::move(content));
        };
        options.onPop = [&container, accept = edit.accept](
                            toolkit::BuildContext& context, QString title,
                            std::shared_ptr<const EditorContent> content) -> QCoro::Task<bool> {
            // The closure may be gone once the question is answered.
            Accept accepted = accept;
            const std::weak_ptr<toolkit::Route> page = pageOf(context);
            presentation::Dialogs& dialogs = *container.read(providers::dialogsProvider);
            presentation::Confirmation asked;
            asked.title = title.toStdString();
            asked.message = dialogs.words().hasCacheChange();
            auto asking = dialogs.confirm(std::move(asked));
            const std::optional<bool> keep = co_await std::move(asking);
            // An unanswered question counts as a no: both let the page go without handing over the
            // edit.
            if (keep != true || page.expired())
                co_return true;
            // The page closes itself once the form has the bytes; a refusal keeps it open.
            auto accepting = acceptAndClose(page, std::move(accepted), std::move(content));
            co_await std::move(accepting);
            // False even after the form accepted, because closePage has by then dealt with the
            // page and the leave must not take it away a second time.
            co_return false;
        };
        return std::make_shared<EditorPage>(container, std::move(options));
    };
}

} // namespace editor_page
