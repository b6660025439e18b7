#pragma once

#include "app/models/common/stored_item.h"

#include "lumiq_ui/controls/alert_route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace features::form {

struct EntryDialogOptions {
    QString title;
    // The label names the entry; the value is the first text; the validator's message, when it
    // gives one, wins over the refusal of an empty entry.
    models::Field field;
    std::optional<int> maxLength = {};
    // Turns the confirmed text into the dialog's result.
    std::function<std::any(const std::string&)> convert;
};

// The dialog in which a list editor adds or edits one entry: one growing field and Confirm.
// Confirming an invalid entry shows its message under the field and keeps the dialog open, and
// from then on every edit is checked again. Closes with convert(text); a tap outside closes it
// with nothing.
class EntryDialog final : public toolkit::StatefulComponent {
public:
    explicit EntryDialog(EntryDialogOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const EntryDialogOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    EntryDialogOptions m_options;
};

// Shows the entry dialog over the context's dialog navigator, dismissible; none when dismissed.
template <typename T>
QCoro::Task<std::optional<T>> showEntryDialog(toolkit::BuildContext& context, QString title,
                                              models::Field field, std::optional<int> maxLength,
                                              std::function<T(const std::string&)> convert)
{
    auto dialog = std::make_shared<EntryDialog>(EntryDialogOptions{
        .title = std::move(title),
        .field = std::move(field),
        .maxLength = maxLength,
        .convert = [convert = std::move(convert)](const std::string& text) -> std::any {
            return convert(text);
        }});
    const toolkit::RouteResult result = co_await lumiq::showAlert(context, std::move(dialog), true);
    if (const T* value = result ? std::any_cast<T>(&*result) : nullptr)
        co_return *value;
    co_return std::nullopt;
}

} // namespace features::form
