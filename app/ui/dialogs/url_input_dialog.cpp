/*
 * Builds and shows an input dialog for a single address. urlInputDialog puts the options together,
 * with a validator whose first failing check picks the message; showUrlInput hands them to a
 * dialog, waits for its route to end and unwraps the QString it closed with.
 */
#include "app/ui/dialogs/url_input_dialog.h"

#include "app/common/text_utilities.h"
#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/alert_route.h"

#include <any>
#include <memory>

namespace ui {

constexpr int kUrlMaxLength = 2048;

lumiq::InputDialogOptions urlInputDialog(const l10n::AppLocalizations& words, QString title,
                                         QString value, UrlAccepts accepts)
{
    lumiq::InputDialogOptions options;
    options.title = std::move(title);
    options.value = std::move(value);
    options.label = QString::fromStdString(words.url());
    options.maxLength = kUrlMaxLength;
    // The messages are made now and captured as strings, so the validator, which runs later, does
    // not depend on words still being there.
    options.validator = [empty = QString::fromStdString(words.emptyTip(words.value())),
                         notUrl = QString::fromStdString(words.urlTip(words.value())),
                         accepts =
                             std::move(accepts)](const QString& text) -> std::optional<QString> {
        if (text.isEmpty())
            return empty;
        // A given accepts replaces the URI check and is not added to it, so it may let through
        // text that does not parse.
        const bool accepted = accepts ? accepts(text) : common::isParsableUri(text.toStdString());
        if (!accepted)
            return notUrl;
        return std::nullopt;
    };
    return options;
}

QCoro::Task<std::optional<QString>> showUrlInput(toolkit::BuildContext& context, QString title,
                                                 QString value, UrlAccepts accepts)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    auto dialog = std::make_shared<lumiq::InputDialog>(
        urlInputDialog(words, std::move(title), std::move(value), std::move(accepts)));
    QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context, std::move(dialog));
    const toolkit::RouteResult result = co_await std::move(asking);
    // A route without a value and a value of another type both give null here, and so no text.
    const QString* text = result ? std::any_cast<QString>(&*result) : nullptr;
    if (!text)
        co_return std::nullopt;
    co_return *text;
}

} // namespace ui
