#include "app/views/config/rule_set_update_time.h"

#include "app/common/stored_item_files.h"
#include "app/providers/loading.h"
#include "app/ui/screen_state.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"

#include <optional>

namespace views::config {
namespace {

class RuleSetUpdateTimeState final : public ui::ScreenState<RuleSetUpdateTime> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        std::optional<models::DateTime> time;
        if (m_info)
            time = m_info->lastModified;
        toolkit::EdgeInsets inset;
        inset.right = RuleSetUpdateTime::kEndInset;
        return std::make_shared<toolkit::Padding>(
            inset, std::make_shared<widgets::LastUpdateTimeText>(time, footnote));
    }

protected:
    void initState() override
    {
        listen(providers::loadingProvider(models::LoadingTag::RuleProviders),
               [this](const bool* before, const bool& now) {
                   if (before && *before && !now)
                       read();
               });
        read();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const RuleSetUpdateTime&>(old);
        if (!(before.provider() == component().provider()) || before.path() != component().path())
            read();
    }

private:
    void read() { reactive::spawn(readLatest(++m_generation), "rule set update time"); }

    QCoro::Task<void> readLatest(int generation)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        auto reading = reactive::runInBackground(
            [](const QString& path) { return common::readFileInfo(path); }, component().path());
        std::optional<models::FileInfo> info = co_await std::move(reading);
        // Only the latest read counts: an older one may have seen the file before it changed.
        if (!alive.isAlive() || generation != m_generation)
            co_return;
        setState([&] { m_info = std::move(info); });
    }

    std::optional<models::FileInfo> m_info;
    int m_generation = 0;
};

} // namespace

std::unique_ptr<toolkit::State> RuleSetUpdateTime::createState() const
{
    return std::make_unique<RuleSetUpdateTimeState>();
}

} // namespace views::config
