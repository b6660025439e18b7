#include "app/gallery/mitm_scenes.h"

#include "app/common/app_state.h"
#include "app/features/connection/views/mitm_hex_view.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"

#include "reactive/container.h"

#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

models::MitmBodyContent partlyRecordedBody()
{
    models::MitmBodyContent content;
    const std::string json =
        "{\"users\":[{\"id\":1,\"name\":\"Ada\"},{\"id\":2,\"name\":\"Lin\"}]}";
    for (int copy = 0; copy < 12; ++copy)
        content.bytes += json;
    content.bytes += std::string("\x00\x01\x7f\xff", 4);
    content.truncated = true;
    return content;
}

// The dump in a window of its own width, on a state container of its own.
class HexDumpBoard final : public toolkit::StatefulComponent {
public:
    explicit HexDumpBoard(double width) : m_width(width) {}
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_width;
};

class HexDumpBoardState final : public toolkit::StateOf<HexDumpBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {component().width(), 480},
            .home = std::make_shared<connection::MitmHexView>(
                *m_container, QStringLiteral("Response body"), partlyRecordedBody())});
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> HexDumpBoard::createState() const
{
    return std::make_unique<HexDumpBoardState>();
}

} // namespace

ComponentPtr hexDumpScene()
{
    return sceneWindowRow(
        {std::make_shared<HexDumpBoard>(640), std::make_shared<HexDumpBoard>(360)}, 24);
}

} // namespace ui::gallery
