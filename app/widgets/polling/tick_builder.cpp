#include "app/widgets/polling/tick_builder.h"

#include "app/widgets/polling/active_polling.h"

namespace widgets {
namespace {

class TickBuilderState final : public toolkit::StateOf<TickBuilder> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        return component().builder()(context, m_tick);
    }

protected:
    void initState() override { m_polling.initState(); }
    void didChangeDependencies() override { m_polling.didChangeDependencies(); }
    void dispose() override { m_polling.dispose(); }

private:
    QCoro::Task<void> tick(std::function<bool()> isCurrent)
    {
        if (isCurrent())
            setState([this] { ++m_tick; });
        co_return;
    }

    int m_tick = 0;
    ActivePollingMixin m_polling{
        *this,
        {
            .name = "_TickBuilderState",
            .interval = [this] { return component().interval(); },
            .poll = [this](std::function<bool()> isCurrent) { return tick(std::move(isCurrent)); },
            .pollsAtStart = false,
            .backInFront = [this] { setState([this] { ++m_tick; }); },
        }};
};

} // namespace

std::unique_ptr<toolkit::State> TickBuilder::createState() const
{
    return std::make_unique<TickBuilderState>();
}

} // namespace widgets
