#pragma once

#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace toolkit {

// Keeps its child laid out but unpainted and out of the pointer's reach while offstage.
class Offstage final : public RenderComponent {
public:
    Offstage(bool offstage, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_offstage(offstage)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    bool m_offstage;
};

enum class KeepState { No, Yes };

// Shows or hides its child. A hidden child is dropped, or, when its state is kept, stays in the
// tree offstage with its tickers muted and its focus nodes out of reach, so that it comes back
// as it was.
class Visibility final : public StatelessComponent {
public:
    Visibility(bool visible, ComponentPtr child, KeepState keepState = KeepState::No, Key key = {})
        : StatelessComponent(std::move(key)), m_visible(visible), m_child(std::move(child)),
          m_keepState(keepState)
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    bool m_visible;
    ComponentPtr m_child;
    KeepState m_keepState;
};

} // namespace toolkit
