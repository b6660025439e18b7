/*
 * Turns the presentation layer's dialog requests into kit widgets and turns what the closed route
 * returns back into plain values. Each dialog method first looks up a context and ends at once
 * when there is none. Alerts and text input then suspend until the route closes, their result
 * travelling as a std::any that resultAs unpacks, whereas failure details are spawned and not
 * awaited. Banners take another path: they need the root overlay's context and are queued until it
 * exists.
 */
#include "app/application/root_dialog_presenter.h"

#include "app/common/common_print.h"
#include "app/common/qr/fits_qr_code.h"
#include "app/ui/dialogs/failure_details_sheet.h"
#include "app/widgets/qr/qr_code_view.h"
#include "app/widgets/update/release_notes_view.h"
#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/banner.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace application {
namespace {

// The code is drawn 240 logical pixels square, the caption under it.
constexpr double kQrSide = 240;
constexpr double kQrCaptionGap = 12;

// Error leaves the switch for the final return, which also serves a value outside the enumeration,
// so an unknown level shows as an error.
lumiq::BannerLevel kitLevel(presentation::BannerLevel level)
{
    switch (level) {
    case presentation::BannerLevel::Info:
        return lumiq::BannerLevel::Info;
    case presentation::BannerLevel::Success:
        return lumiq::BannerLevel::Success;
    case presentation::BannerLevel::Warning:
        return lumiq::BannerLevel::Warning;
    case presentation::BannerLevel::Error:
        break;
    }
    return lumiq::BannerLevel::Error;
}

// The cast matches the exact stored type. A result holding a QString read as bool gives nothing,
// the same as a route closed without a result, so the caller must name the type that the dialog
// pops with.
template <typename T>
std::optional<T> resultAs(const toolkit::RouteResult& result)
{
    if (!result)
        return std::nullopt;
    if (const T* value = std::any_cast<T>(&*result))
        return *value;
    return std::nullopt;
}

// Closes the dialog shown in the context: pops the navigator it was pushed on, while that
// navigator is still there.
std::function<void(toolkit::RouteResult)> popperOf(toolkit::BuildContext& context)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    std::weak_ptr<const void> lifetime =
        navigator ? navigator->context().lifetime() : std::weak_ptr<const void>{};
    // The weak pointer guards the raw one: a press that comes after the navigator is gone does
    // nothing. Without a navigator the weak pointer is empty and counts as expired, so the null
    // pointer is never followed.
    return [navigator, lifetime](toolkit::RouteResult result) {
        if (!lifetime.expired())
            navigator->pop(std::move(result));
    };
}

} // namespace

lumiq::InputDialogOptions inputDialogOptionsOf(const presentation::TextInputDialog& dialog)
{
    lumiq::InputDialogOptions options{.title = QString::fromStdString(dialog.title),
                                      .value = QString::fromStdString(dialog.value),
                                      .obscure = dialog.obscure,
                                      .selectAll = true};
    if (!dialog.label.empty())
        options.label = QString::fromStdString(dialog.label);
    // The validator stays unset when the dialog has no check. Otherwise the text goes to the check
    // as UTF-8, and a returned message becomes the field's error, while no message means that the
    // text is accepted.
    if (dialog.validate) {
        options.validator = [validate = dialog.validate](const QString& text) {
            const std::optional<std::string> message = validate(text.toStdString());
            return message ? std::optional(QString::fromStdString(*message)) : std::nullopt;
        };
    }
    return options;
}

toolkit::BuildContext* RootDialogPresenter::rootContext() const
{
    // The key has no state until the navigator is mounted, and the overlay may be missing too;
    // either case gives null, which showBanner takes as the sign to queue.
    auto* navigator = m_navigatorKey.currentState<toolkit::NavigatorState>();
    toolkit::OverlayState* overlay = navigator ? navigator->overlay() : nullptr;
    return overlay ? &overlay->context() : nullptr;
}

toolkit::BuildContext* RootDialogPresenter::dialogContext() const
{
    auto* navigator = m_navigatorKey.currentState<toolkit::NavigatorState>();
    return navigator ? lumiq::alertHostContext(*navigator) : nullptr;
}

QCoro::Task<std::optional<bool>> RootDialogPresenter::showAlert(presentation::AlertDialog dialog)
{
    toolkit::BuildContext* context = dialogContext();
    if (!context)
        co_return std::nullopt;
    // Taken before the wait and copied into each button, so every button closes the same navigator
    // that the context belongs to.
    const auto pop = popperOf(*context);
    std::vector<toolkit::ComponentPtr> actions;
    // Each button pops its own result wrapped in a std::any. That result has to be a bool, since
    // the resultAs<bool> at the end would read another type as no answer.
    for (const presentation::DialogButton& button : dialog.buttons) {
        actions.push_back(std::make_shared<lumiq::TextButton>(
            lumiq::LabelButtonOptions{
                .onPressed = [pop, result = button.result] { pop(std::any(result)); }},
            std::make_shared<toolkit::Text>(QString::fromStdString(button.text))));
    }
    // Release notes, when present, take the place of the message, which is then not shown.
    // Warnings from their view go to the application log.
    auto alert = std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
        .title = QString::fromStdString(dialog.title),
        .content = dialog.release
                       ? toolkit::ComponentPtr(std::make_shared<widgets::ReleaseNotesView>(
                             *dialog.release,
                             [](const std::string& warning) {
                                 common::commonPrint().log(warning, models::LogLevel::Warning);
                             }))
                       : std::make_shared<toolkit::Text>(QString::fromStdString(dialog.message)),
        .actions = std::move(actions),
        .destructive = dialog.destructive});
    const toolkit::RouteResult result =
        co_await lumiq::showAlert(*context, std::move(alert), dialog.dismissible);
    // Three outcomes reach the caller: true or false from the pressed button, and no value when
    // the alert closed without one.
    co_return resultAs<bool>(result);
}

QCoro::Task<void> RootDialogPresenter::showQrCode(presentation::QrCodeDialog dialog)
{
    toolkit::BuildContext* context = dialogContext();
    if (!context)
        co_return;
    toolkit::TextOptions centredText;
    centredText.align = toolkit::TextAlign::Center;
    toolkit::ComponentPtr content;
    // The size check comes before the view is built, so data too long for a symbol is answered
    // with the explaining text and no QR view is made.
    if (qr::fitsQrCode(dialog.data)) {
        toolkit::FlexOptions centred;
        // The column takes only the height of its children, 240 for the code, 12 for the gap and
        // the caption's own, instead of filling the dialog.
        centred.mainAxisSize = toolkit::MainAxisSize::Min;
        centred.spacing = kQrCaptionGap;
        content = toolkit::Flex::column(
            {toolkit::ConstrainedBox::sized(kQrSide, kQrSide,
                                            std::make_shared<widgets::QrCodeView>(
                                                QString::fromStdString(dialog.data), kQrSide)),
             std::make_shared<toolkit::Text>(QString::fromStdString(dialog.caption),
                                             toolkit::TextStyle{}, centredText)},
            centred);
    } else {
        content = std::make_shared<toolkit::Text>(QString::fromStdString(dialog.tooLongText),
                                                  toolkit::TextStyle{}, centredText);
    }
    std::vector<toolkit::ComponentPtr> actions;
    // The close button pops with no result, as there is nothing to report: the caller only waits
    // for the closing.
    actions.push_back(std::make_shared<lumiq::TextButton>(
        lumiq::LabelButtonOptions{.onPressed = [pop = popperOf(*context)] { pop(std::nullopt); }},
        std::make_shared<toolkit::Text>(QString::fromStdString(dialog.closeText))));
    auto alert = std::make_shared<lumiq::AlertDialog>(
        lumiq::AlertDialogOptions{.title = QString::fromStdString(dialog.title),
                                  .content = std::make_shared<toolkit::Align>(std::move(content)),
                                  .actions = std::move(actions)});
    co_await lumiq::showAlert(*context, std::move(alert));
}

QCoro::Task<std::optional<std::string>>
RootDialogPresenter::showTextInput(presentation::TextInputDialog dialog)
{
    toolkit::BuildContext* context = dialogContext();
    if (!context)
        co_return std::nullopt;
    const toolkit::RouteResult result = co_await lumiq::showAlert(
        *context, std::make_shared<lumiq::InputDialog>(inputDialogOptionsOf(dialog)));
    // The input dialog's result is read as a QString. An empty entry that was confirmed comes back
    // as an empty string and stays distinct from a dialog closed without a result, which gives no
    // value.
    const std::optional<QString> text = resultAs<QString>(result);
    co_return text ? std::optional(text->toStdString()) : std::nullopt;
}

bool RootDialogPresenter::showBanner(presentation::Banner banner)
{
    toolkit::BuildContext* context = rootContext();
    if (!context) {
        // A queued banner counts as accepted, so the caller gets true before anything is visible.
        // False means that the navigator exists but no banner host was found from its context.
        m_waiting.push_back(std::move(banner));
        return true;
    }
    lumiq::BannerHostState* host = lumiq::BannerHost::maybeOf(*context);
    if (!host)
        return false;
    host->show(QString::fromStdString(banner.message), kitLevel(banner.level),
               std::move(banner.onTap));
    return true;
}

void RootDialogPresenter::showFailureDetails(presentation::FailureDetails details)
{
    toolkit::BuildContext* context = dialogContext();
    if (!context)
        return;
    // The builder owns the details, because the sheet is built and stays open after this method
    // has returned.
    reactive::spawn(lumiq::showSheet(
                        [details = std::move(details)](toolkit::BuildContext&) {
                            return toolkit::ComponentPtr(
                                std::make_shared<ui::FailureDetailsSheet>(details));
                        },
                        *context),
                    "failure details");
}

void RootDialogPresenter::showWaitingBanners()
{
    // The list is moved out first because showBanner appends to m_waiting while there is still no
    // navigator, which would invalidate a loop over the member. Such banners are queued again in
    // the same order for the next call.
    std::vector<presentation::Banner> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (presentation::Banner& banner : waiting)
        showBanner(std::move(banner));
}

} // namespace application
