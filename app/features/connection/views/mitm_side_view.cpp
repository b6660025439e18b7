#include "app/features/connection/views/mitm_side_view.h"

#include "app/features/connection/views/detail_scroll_list.h"
#include "app/features/connection/views/mitm_body_section.h"
#include "app/features/connection/views/mitm_exchange_detail.h"
#include "app/l10n/app_localizations.h"
#include "app/models/mitm/mitm_body_text.h"
#include "app/presentation/error_text.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/mitm_capture.h"
#include "app/ui/list_section.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/screen_state.h"
#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"

#include "reactive/container.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace features::connection {

namespace {

using BodyValue = reactive::AsyncValue<std::optional<models::MitmBodyContent>>;

class MitmSideViewState final : public ui::ScreenState<MitmSideView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const models::MitmExchange& exchange = component().exchange();
        const bool response = component().response();
        const QString bodyTitle =
            QString::fromStdString(response ? messages.responseBody() : messages.requestBody());
        const bool inProgress = size() > 0 && exchange.pending;
        // A body the core has not finished, or an empty one, is not asked for.
        const bool watching = size() > 0 && !exchange.pending;
        const BodyValue body =
            watching ? watch(providers::mitmBodyProvider(bodyKey())) : BodyValue::loading();
        if (watching && body.isLoading() && !body.hasData() && !body.hasError())
            return std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>());
        const models::MitmBodyContent* content =
            body.data() && *body.data() ? &**body.data() : nullptr;
        const bool withBody = content && (!content->bytes.empty() || content->truncated);
        const bool failed = body.hasError() && !body.hasData();

        std::vector<toolkit::ComponentPtr> sections;
        std::vector<toolkit::ComponentPtr> rows;
        presentation::Dialogs* dialogs = &providers::dialogsOf(component().container());
        for (const OverviewRow& row : mitmHeaderRows(headers()))
            rows.push_back(std::make_shared<widgets::DetailRow>(
                QString::fromStdString(row.label),
                widgets::DetailRowOptions{
                    .value = std::make_shared<toolkit::Text>(QString::fromStdString(row.text)),
                    .copyText = row.text,
                    .dialogs = dialogs}));
        const bool withHeaders = !rows.empty();
        if (withHeaders)
            sections.push_back(ui::buildListSection(
                std::move(rows), QString::fromStdString(response ? messages.responseHeaders()
                                                                 : messages.requestHeaders())));
        if (inProgress)
            sections.push_back(
                ui::buildListSection({std::make_shared<widgets::DetailRow>(
                                         QString::fromStdString(messages.inProgress()))},
                                     bodyTitle));
        if (withBody)
            sections.push_back(
                std::make_shared<MitmBodySection>(component().container(), bodyTitle, *content));
        if (failed)
            sections.push_back(ui::buildListSection(
                {std::make_shared<widgets::DetailRow>(QString::fromStdString(
                    presentation::localizedErrorText(body.error(), messages)))},
                bodyTitle));
        if (sections.empty()) {
            const std::string text =
                exchange.pending
                    ? messages.inProgress()
                    : messages.nullTip(response ? messages.response() : messages.request());
            return std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Requests),
                lumiq::NullStatusOptions{.label = QString::fromStdString(text)});
        }
        return detailScrollList(context, std::move(sections));
    }

private:
    [[nodiscard]] const models::MitmHeaders& headers() const
    {
        const models::MitmExchange& exchange = component().exchange();
        return component().response() ? exchange.responseHeader : exchange.requestHeader;
    }
    [[nodiscard]] providers::MitmBodyKey bodyKey() const
    {
        return {component().exchange().id, models::findHeaderValue(headers(), "content-type"),
                component().response()};
    }
    [[nodiscard]] std::int64_t size() const
    {
        const models::MitmExchange& exchange = component().exchange();
        return component().response() ? exchange.responseSize : exchange.requestSize;
    }
};

} // namespace

std::unique_ptr<toolkit::State> MitmSideView::createState() const
{
    return std::make_unique<MitmSideViewState>();
}

} // namespace features::connection
