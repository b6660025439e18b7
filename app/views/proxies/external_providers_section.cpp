/*
 * Builds a header with one row under it for each provider, and runs the coroutines behind their
 * buttons and menus. A row's state first examines the provider's file in the background, and the
 * result decides whether a tap previews it and which entries the menu holds. Updates, uploads,
 * syncs and saves go through the proxies action, which is then asked to schedule a refresh of the
 * groups. A row reads its busy state from the container, while the header keeps a flag of its own.
 * Coroutines that touch their state after a co_await first check a lifetime watch taken before it.
 */
#include "app/views/proxies/external_providers_section.h"

#include "app/common/compact_number.h"
#include "app/common/message_exception.h"
#include "app/core/core_handler_interface.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/presentation/text_files.h"
#include "app/presentation/updating_failure.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/updating_keys.h"
#include "app/ui/chip_title.h"
#include "app/ui/list_item.h"
#include "app/ui/screen_state.h"
#include "app/ui/subscription_info_detail_view.h"
#include "app/views/proxies/provider_file.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/widgets/page_hooks/text_page.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <QDateTime>
#include <QFile>

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The used share of the traffic quota from 0 to 1, or nothing without a subscription or with a
// total below 1, which also rules out a division by zero. Upload 3 and download 1 of 8 give 0.5;
// 12 used of 8 give 1.5, clamped to 1 so that the meter stops at its end. An empty result tells
// build() to show a count in place of the meter.
std::optional<double> usageRatioOf(const models::ExternalProvider& provider)
{
    const std::optional<models::SubscriptionInfo>& info = provider.subscriptionInfo;
    if (!info || info->total < 1)
        return std::nullopt;
    // Both parts are converted before they are added, so the sum is made in floating point and
    // can't overflow the fields' own type.
    const double used = double(info->upload) + double(info->download);
    return std::clamp(used / double(info->total), 0.0, 1.0);
}

// The file's bytes as the editor's text: a missing file is empty, bytes that are not UTF-8 fail
// with the provider message.
QCoro::Task<QString> readProviderDocument(std::string path, const Words& words)
{
    auto reading = reactive::runInBackground(
        [](const std::string& file) -> std::optional<QByteArray> {
            QFile bytes(QString::fromStdString(file));
            if (!bytes.exists())
                return QByteArray();
            if (!bytes.open(QIODevice::ReadOnly))
                return std::nullopt;
            return bytes.readAll();
        },
        std::move(path));
    // The localizations are held by reference and used again after this suspension, so they must
    // outlive the task.
    const std::optional<QByteArray> bytes = co_await std::move(reading);
    if (!bytes)
        co_return QString();
    // Decoding runs in the coroutine and not in the background function, so an exception from it
    // comes out of the caller's co_await. In preview() that lies within the task that guardedRun()
    // wraps.
    co_return QString::fromStdString(presentation::decodeProviderText(*bytes, words));
}

// Holds its own copy of the subscription, so an open dialog keeps the figures it was opened with
// even if the row is given a newer provider meanwhile.
class SubscriptionInfoDialog final : public toolkit::StatelessComponent {
public:
    explicit SubscriptionInfoDialog(models::SubscriptionInfo info) : m_info(info) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const Words& words = Words::of(context);
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = QString::fromStdString(words.subscriptionInfo()),
            .content = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(16, 12),
                std::make_shared<ui::SubscriptionInfoDetailView>(m_info)),
            .actions = {std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{
                    .onPressed = [&context] { toolkit::Navigator::of(context)->pop(); }},
                std::make_shared<toolkit::Text>(QString::fromStdString(words.confirm())))}});
    }

private:
    models::SubscriptionInfo m_info;
};

// The key is the provider's name, so that a row's state belongs to one provider and what was found
// out about one file isn't carried over to another. The container is only referenced and must
// outlive the row.
class ProviderItem final : public toolkit::StatefulComponent {
public:
    ProviderItem(reactive::Container& container, models::ExternalProvider provider)
        : StatefulComponent(toolkit::Key::value(provider.name)), m_container(container),
          m_provider(std::move(provider))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::ExternalProvider& provider() const { return m_provider; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::ExternalProvider m_provider;
};

// Keeps just what examining the file has found, in m_file and m_hasStored; the rest of the row is
// taken from the component at each build. load() is the only writer of the two fields and changes
// them inside setState(), so the tap and the menu follow.
class ProviderItemState final : public ui::ScreenState<ProviderItem> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const models::ExternalProvider& provider = component().provider();
        // The flag is watched in the container under the provider's own key and not kept in this
        // state, so a row can also show an update that the header started.
        const bool updating = watch(providers::isUpdatingProvider(provider.updatingKey()));
        const Words& words = Words::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const std::optional<double> ratio = usageRatioOf(provider);
        ui::ChipTitleOptions title;
        // With a quota the meter takes the subtitle, so the count moves into the chip beside the
        // name. Without one the chip has no label and the subtitle spells the count out.
        if (ratio)
            title.label = QString::fromStdString(common::formatCompactNumber(provider.count));
        // The expiry doesn't depend on the quota: a subscription with a total of 0 can still show
        // its date. A value below 1 counts as no expiry, since 0 seconds would otherwise appear as
        // the start of 1970.
        if (provider.subscriptionInfo && provider.subscriptionInfo->expire >= 1)
            title.expiry = QDateTime::fromSecsSinceEpoch(provider.subscriptionInfo->expire);

        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(scheme.onSurfaceVariant);
        ui::ListItemOptions item;
        if (ratio)
            item.subtitle = trafficMeter(context, *provider.subscriptionInfo, *ratio);
        else
            item.subtitle = std::make_shared<toolkit::Text>(
                QString::fromStdString(countText(words, provider)), footnote);
        toolkit::AnimatedSwitcherOptions fade;
        fade.duration = lumiq::motionDurationOf(context, std::chrono::milliseconds(300));
        // The current child goes last in the stack and so lies over those fading out. Aligning to
        // the right keeps the spinner and the wider time text on the same edge while they cross.
        fade.layoutBuilder = [](ComponentPtr current, std::vector<ComponentPtr> previous) {
            previous.push_back(std::move(current));
            return std::make_shared<toolkit::Stack>(std::move(previous),
                                                    toolkit::Alignment::centerRight);
        };
        item.trailing = std::make_shared<toolkit::AnimatedSwitcher>(trailing(footnote, updating),
                                                                    std::move(fade));
        // A tap opens the preview for both text files and rule sets. It stays off during an update
        // and for as long as the file counts as Binary, which includes the time before the first
        // load() has finished.
        if (!updating && m_file != ProviderFile::Binary)
            item.onTap = [this] { reactive::spawn(preview(), "preview provider"); };
        ComponentPtr row = std::make_shared<ui::ListItem>(
            std::make_shared<ui::ChipTitle>(QString::fromStdString(provider.name), title),
            std::move(item));
        // Without the menu region, a row that is being updated offers no way to edit, replace or
        // sync the same provider in the middle of that update.
        if (updating)
            return row;
        return std::make_shared<lumiq::ContextMenuRegion>(menuItems(words), std::move(row));
    }

protected:
    void initState() override { reactive::spawn(load(), "examine provider file"); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const models::ExternalProvider& before = static_cast<const ProviderItem&>(old).provider();
        const models::ExternalProvider& now = component().provider();
        // A new path or update time means that other contents may lie in the file, so its kind is
        // detected again. Changes to other fields, such as the count, only need the rebuild.
        if (before.path != now.path || !(before.updateAt == now.updateAt))
            reactive::spawn(load(), "examine provider file");
    }

private:
    // Only the exact type "Proxy" is worded as proxies; every other type is counted as rules.
    static std::string countText(const Words& words, const models::ExternalProvider& provider)
    {
        const std::string compact = common::formatCompactNumber(provider.count);
        return provider.type == "Proxy" ? words.proxiesCount(provider.count, compact)
                                        : words.rulesCount(provider.count, compact);
    }

    // The text and the bar can differ on purpose: the ratio arrives clamped, while the text is
    // made from the raw sums. With 12 used of 10 the bar is full, and the text still gives both
    // amounts.
    static ComponentPtr trafficMeter(toolkit::BuildContext& context,
                                     const models::SubscriptionInfo& info, double ratio)
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(scheme.onSurfaceVariant);
        const std::string used =
            models::TrafficShow::fromBytes(double(info.upload) + double(info.download)).text();
        const std::string total = models::TrafficShow::fromBytes(double(info.total)).text();
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = 6;
        return toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QString::fromStdString(used + " / " + total), footnote,
                                             oneLine),
             toolkit::ConstrainedBox::sized(
                 std::nullopt, ExternalProvidersSection::kMeterHeight,
                 std::make_shared<lumiq::LinearProgressIndicator>(lumiq::LinearProgressOptions{
                     .value = ratio,
                     .trackColor = toolkit::Color(scheme.primary).withAlpha(0.15)}))},
            column);
    }

    // The two results carry different keys, by which the switcher can tell a change between
    // spinner and time from a mere rebuild of the same one.
    ComponentPtr trailing(const toolkit::TextStyle& footnote, bool updating) const
    {
        if (updating)
            return std::make_shared<lumiq::KeyedSubtree>(
                toolkit::Key::value(std::string("updating")),
                toolkit::ConstrainedBox::sized(
                    ExternalProvidersSection::kIndicatorSize,
                    ExternalProvidersSection::kIndicatorSize,
                    std::make_shared<lumiq::ActivityIndicator>(lumiq::ActivityIndicatorOptions{
                        .size = ExternalProvidersSection::kIndicatorSize})));
        const models::DateTime& updated = component().provider().updateAt;
        std::optional<models::DateTime> time;
        // A time of zero or less counts as never updated and is handed on as an empty optional,
        // not as a date in 1970.
        if (updated.nanoseconds > 0)
            time = updated;
        return std::make_shared<lumiq::KeyedSubtree>(
            toolkit::Key::value(std::string("time")),
            std::make_shared<widgets::LastUpdateTimeText>(time, footnote,
                                                          widgets::TimeTextForm::Compact));
    }

    // Editing and previewing exclude each other, because m_file holds a single kind, and a Binary
    // file gets neither. Upload is offered in every case, so a file that can't be shown can still
    // be replaced.
    lumiq::PopupMenuItems menuItems(const Words& words)
    {
        const auto item = [](std::string label, std::function<void()> onTap) {
            return std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(label), .onTap = onTap});
        };
        lumiq::PopupMenuItems items;
        if (m_file == ProviderFile::Text)
            items.push_back(item(words.edit(), [this] { edit(); }));
        if (m_file == ProviderFile::RuleSet)
            items.push_back(
                item(words.preview(), [this] { reactive::spawn(preview(), "preview provider"); }));
        items.push_back(
            item(words.upload(), [this] { reactive::spawn(upload(), "upload provider"); }));
        if (canSync())
            items.push_back(
                item(words.sync(), [this] { reactive::spawn(sync(), "sync provider"); }));
        const std::optional<models::SubscriptionInfo>& info =
            component().provider().subscriptionInfo;
        // The same bound as in usageRatioOf(), so the entry appears exactly on the rows that have
        // a meter. The info is captured by value because the component may have been replaced by
        // the time the entry is tapped.
        if (info && info->total > 0)
            items.push_back(item(words.subscriptionInfo(), [this, info = *info] {
                reactive::spawn(
                    lumiq::showAlert(context(), std::make_shared<SubscriptionInfoDialog>(info)),
                    "subscription info");
            }));
        return items;
    }

    // True for a provider fetched over HTTP, or for one that load() found in the store. Until the
    // first load() is done only the vehicle type counts, so the sync entry of a stored provider
    // can appear a little later than the row.
    [[nodiscard]] bool canSync() const
    {
        return component().provider().vehicleType == "HTTP" || m_hasStored;
    }

    // Detects the file's kind in the background, then looks up whether the provider is stored, and
    // publishes both results in one setState(). It works on a copy of the provider, since the
    // component may be replaced while it waits.
    QCoro::Task<void> load()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const models::ExternalProvider provider = component().provider();
        auto examining = reactive::runInBackground(
            [](const std::optional<std::string>& path) { return detectProviderFile(path); },
            provider.path);
        const ProviderFile file = co_await std::move(examining);
        // The next step calls component(), which must not happen once the state is gone.
        if (!alive.isAlive())
            co_return;
        auto finding = providers::queltProvidersActionOf(component().container())
                           .storedForCoreProvider(provider);
        const bool stored = (co_await std::move(finding)).has_value();
        // The state may also have gone during the second wait. Equal results skip setState(), so
        // examining an unchanged file again costs no rebuild.
        if (!alive.isAlive() || (file == m_file && stored == m_hasStored))
            co_return;
        setState([&] {
            m_file = file;
            m_hasStored = stored;
        });
    }

    std::shared_ptr<const page_hooks::TextPageBuilder> textPage() const
    {
        return component().container().read(page_hooks::textPageProvider);
    }

    // Reads the text first and opens the page only once it is there, so a failed read never leaves
    // an empty page behind. Nothing happens when no page builder is registered or the provider has
    // no path.
    QCoro::Task<void> preview()
    {
        const std::shared_ptr<const page_hooks::TextPageBuilder> page = textPage();
        const models::ExternalProvider provider = component().provider();
        if (!page || !provider.path || provider.path->empty())
            co_return;
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const reactive::LifetimeToken::Watch alive = this->alive();
        // The kind is fixed before the first wait, so a load() that finishes meanwhile can't
        // switch the way of reading halfway.
        const bool ruleSet = m_file == ProviderFile::RuleSet;
        // The lambda captures nothing and takes all it needs as parameters: they live in the
        // coroutine's frame, while captures would die with the temporary closure at the end of
        // this statement.
        auto reading = [](reactive::Container& container, std::string path, bool ruleSet,
                          const Words& words) -> QCoro::Task<QString> {
            if (ruleSet) {
                auto dumping = container.read(providers::coreHandlerProvider)->ruleSetDump(path);
                const std::string dump = co_await std::move(dumping);
                // An empty dump is raised as an error, so that guardedRun() handles it like a
                // failed read and no blank page is opened.
                if (dump.empty())
                    throw common::MessageException(words.nonTextProviderFile());
                co_return QString::fromStdString(dump);
            }
            auto document = readProviderDocument(std::move(path), words);
            co_return co_await std::move(document);
        }(container, *provider.path, ruleSet, dialogs.words());
        auto guarded = presentation::guardedRun(std::move(reading), dialogs);
        const std::optional<QString> text = co_await std::move(guarded);
        // No text means the guarded read failed. The lifetime check must come before context() is
        // used for the push.
        if (!text || !alive.isAlive())
            co_return;
        auto pushing = lumiq::BaseNavigator::push(
            context(), (*page)(container, page_hooks::TextPageRequest{
                                              .title = QString::fromStdString(provider.name),
                                              .text = *text,
                                              .language = page_hooks::TextPageLanguage::Yaml}));
        (void)co_await std::move(pushing);
    }

    // Opens the page with empty text at once and leaves the reading to its load callback, unlike
    // preview(). The callbacks capture a copy of the provider and never this, so they don't reach
    // into the row if it goes away while the page is open.
    void edit()
    {
        const std::shared_ptr<const page_hooks::TextPageBuilder> page = textPage();
        const models::ExternalProvider provider = component().provider();
        if (!page || !provider.path || provider.path->empty())
            return;
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        // Side-loads the edited text as UTF-8 in place of the provider's contents. The page is
        // closed only after that has succeeded; after a failure it stays open and the edits aren't
        // lost.
        const auto save = [&container, &dialogs,
                           provider](QString, QString text,
                                     page_hooks::CloseTextPage close) -> QCoro::Task<void> {
            presentation::GuardOptions options;
            options.silence = false;
            options.title = dialogs.words().tip();
            auto saving = providers::proxiesActionOf(container).sideLoadExternalProvider(
                provider, text.toUtf8());
            auto guarded = presentation::guardedRun(std::move(saving), dialogs, std::move(options));
            if (!co_await std::move(guarded))
                co_return;
            providers::proxiesActionOf(container).scheduleUpdateGroups();
            close();
        };
        page_hooks::TextPageEditing editing{
            .load = [provider, &dialogs]() -> QCoro::Task<std::optional<QString>> {
                auto reading = readProviderDocument(*provider.path, dialogs.words());
                co_return co_await std::move(reading);
            },
            .edit = {},
            .save = save,
            .leave = [&dialogs, provider,
                      save](QString title, QString text,
                            page_hooks::CloseTextPage close) -> QCoro::Task<bool> {
                // No answer returns false, and a refusal to save returns true, which lets the page
                // go without saving. Agreement starts the save and also returns false, because
                // save() closes the page itself once the contents have been accepted.
                auto asking = dialogs.confirmDefault(provider.name);
                const std::optional<bool> answer = co_await std::move(asking);
                if (!answer)
                    co_return false;
                if (!*answer)
                    co_return true;
                reactive::spawn(save(std::move(title), std::move(text), std::move(close)),
                                "save provider");
                co_return false;
            }};
        reactive::spawn(lumiq::BaseNavigator::push(
                            context(), (*page)(container,
                                               page_hooks::TextPageRequest{
                                                   .title = QString::fromStdString(provider.name),
                                                   .text = {},
                                                   .language = page_hooks::TextPageLanguage::Yaml,
                                                   .editing = std::move(editing)})),
                        "edit provider");
    }

    // Picks a file, reads its bytes and side-loads them, all inside one guarded task, so an error
    // in any of the steps is handled in the same place. A cancelled picker simply ends that task.
    // The container is fetched up front, so nothing after the wait needs the row.
    QCoro::Task<void> upload()
    {
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        auto uploading = [](reactive::Container& container,
                            models::ExternalProvider provider) -> QCoro::Task<void> {
            auto picking = providers::pickerOf(container).pickerFile();
            const std::optional<std::string> picked = co_await std::move(picking);
            if (!picked)
                co_return;
            auto reading = presentation::Picker::readPickedFileBytes(*picked);
            QByteArray bytes = co_await std::move(reading);
            auto loading = providers::proxiesActionOf(container).sideLoadExternalProvider(
                std::move(provider), std::move(bytes));
            co_await std::move(loading);
        }(container, component().provider());
        auto guarded = presentation::guardedRun(std::move(uploading), dialogs);
        co_await std::move(guarded);
        providers::proxiesActionOf(container).scheduleUpdateGroups();
    }

    // Checks canSync() again although the menu did so too, since the provider may have changed
    // while the menu was open.
    QCoro::Task<void> sync()
    {
        if (!canSync())
            co_return;
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        presentation::GuardOptions options;
        options.silence = false;
        options.title = dialogs.words().tip();
        auto updating =
            providers::proxiesActionOf(container).updateExternalProvider(component().provider());
        auto guarded = presentation::guardedRun(std::move(updating), dialogs, std::move(options));
        co_await std::move(guarded);
        providers::proxiesActionOf(container).scheduleUpdateGroups();
    }

    // Binary is the cautious start: no tap, edit or preview until load() has found out more.
    ProviderFile m_file = ProviderFile::Binary;
    bool m_hasStored = false;
};

std::unique_ptr<toolkit::State> ProviderItem::createState() const
{
    return std::make_unique<ProviderItemState>();
}

// Owns the header's update button and its busy flag; the rows below look after themselves.
class ExternalProvidersSectionState final : public ui::ScreenState<ExternalProvidersSection> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const std::vector<models::ExternalProvider>& providers = component().providers();
        const int count = int(providers.size());
        std::vector<ComponentPtr> column{std::make_shared<lumiq::ListHeader>(
            QString::fromStdString(words.providers()),
            std::vector<lumiq::IconButtonData>{{.glyph = m_updateGlyph,
                                                .onPressed = m_update,
                                                .tooltip = QString::fromStdString(words.update()),
                                                .isLoading = m_updating}})};
        for (int index = 0; index < count; ++index)
            column.push_back(std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, count),
                std::make_shared<ProviderItem>(component().container(),
                                               providers[std::size_t(index)])));
        toolkit::FlexOptions options;
        options.direction = toolkit::Axis::Vertical;
        options.mainAxisSize = toolkit::MainAxisSize::Min;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::Flex>(options, std::move(column));
    }

protected:
    void initState() override
    {
        // Made once here, so every build hands the header the same callback. The check on
        // m_updating keeps a second press from starting another round while one is running.
        m_update = lumiq::sharedCallback([this] {
            if (!m_updating)
                reactive::spawn(updateAll(), "update providers");
        });
    }

private:
    // Updates every provider and reports the failures together at the end. The container, dialogs
    // and action are fetched before the first wait, so the closing steps still work when the
    // section has been left meanwhile.
    QCoro::Task<void> updateAll()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        providers::ProxiesAction& proxies = providers::proxiesActionOf(container);
        setState([&] { m_updating = true; });
        std::vector<QCoro::Task<std::optional<models::UpdatingMessage>>> running;
        // All tasks are created before the first is awaited. A QCoro task starts running when it
        // is created, so the updates overlap instead of queueing one behind another.
        for (const models::ExternalProvider& provider : component().providers())
            running.push_back(presentation::updatingFailureOf(
                provider.name, proxies.updateExternalProvider(provider), dialogs));
        std::vector<models::UpdatingMessage> failures;
        // Awaited in list order, so the failures are reported in that order whichever update
        // finishes first.
        for (auto& task : running)
            if (std::optional<models::UpdatingMessage> failure = co_await std::move(task))
                failures.push_back(std::move(*failure));
        // Only the flag belongs to this state and needs the check; the refresh and the report
        // below are due even if the section is gone.
        if (alive.isAlive())
            setState([&] { m_updating = false; });
        proxies.scheduleUpdateGroups();
        dialogs.showFailures(failures);
    }

    lumiq::GlyphPtr m_updateGlyph = refreshGlyph();
    lumiq::SharedCallback m_update;
    bool m_updating = false;
};

} // namespace

std::unique_ptr<toolkit::State> ExternalProvidersSection::createState() const
{
    return std::make_unique<ExternalProvidersSectionState>();
}

} // namespace views::proxies
