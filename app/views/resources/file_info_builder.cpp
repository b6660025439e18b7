#include "app/views/resources/file_info_builder.h"

#include "app/providers/updating_keys.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

namespace views::resources {
namespace {

class FileInfoBuilderState final : public ui::ScreenState<FileInfoBuilder> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        FileInfoView view;
        const std::optional<models::FileInfo>* known = knownInfo();
        if (known)
            view.info = *known;
        view.loading = m_pending && !known;
        view.updating = watch(providers::isUpdatingProvider(component().options().key));
        return component().options().build(view);
    }

protected:
    void initState() override
    {
        // An update that ended may have replaced the file.
        listen(providers::isUpdatingProvider(component().options().key),
               [this](const bool* before, const bool& now) {
                   if (before && *before && !now)
                       read();
               });
        if (!pageEntry())
            read();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const FileInfoBuilder&>(old).options();
        if (before.identity != component().options().identity)
            read();
    }

private:
    [[nodiscard]] const std::optional<models::FileInfo>* pageEntry() const
    {
        const std::shared_ptr<const FileInfos>& infos = component().options().fileInfos;
        if (!infos)
            return nullptr;
        const auto found = infos->find(component().options().key);
        return found == infos->end() ? nullptr : &found->second;
    }
    [[nodiscard]] const std::optional<models::FileInfo>* knownInfo() const
    {
        return m_own ? &*m_own : pageEntry();
    }

    void read()
    {
        if (!component().options().load)
            return;
        m_pending = true;
        reactive::spawn(readLatest(++m_generation), "resource file info");
    }

    QCoro::Task<void> readLatest(int generation)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        auto reading = component().options().load();
        const std::optional<models::FileInfo> info = co_await std::move(reading);
        if (!alive.isAlive() || generation != m_generation)
            co_return;
        setState([&] {
            m_own = info;
            m_pending = false;
        });
    }

    // The answer of this row's own latest read; unset before its first.
    std::optional<std::optional<models::FileInfo>> m_own;
    bool m_pending = false;
    int m_generation = 0;
};

} // namespace

std::unique_ptr<toolkit::State> FileInfoBuilder::createState() const
{
    return std::make_unique<FileInfoBuilderState>();
}

} // namespace views::resources
