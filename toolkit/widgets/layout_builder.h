#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <functional>

namespace toolkit {

// Builds its child during layout, from the constraints its parent gives, so that the subtree
// can depend on the space it gets. It rebuilds when the constraints change or a scope it read
// changes.
class LayoutBuilder final : public RenderComponent {
public:
    using Builder = std::function<ComponentPtr(BuildContext& context, const BoxConstraints&)>;

    explicit LayoutBuilder(Builder builder, Key key = {})
        : RenderComponent({}, std::move(key)), m_builder(std::move(builder))
    {}

    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;
    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;

private:
    Builder m_builder;
};

// The box of a layout builder: runs the build callback inside its own layout.
class RenderLayoutBuilder final : public RenderProxyBox {
public:
    void setBuildCallback(std::function<void(const BoxConstraints&)> callback)
    {
        m_callback = std::move(callback);
    }
    void markNeedsBuild();

protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;

private:
    std::function<void(const BoxConstraints&)> m_callback;
    std::optional<BoxConstraints> m_builtFor;
};

class LayoutBuilderElement final : public RenderElement {
protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override;
    void update(ComponentPtr component) override;
    void performRebuild() override;
    bool takesChildrenFromComponent() const override { return false; }

private:
    [[nodiscard]] RenderLayoutBuilder& box() const
    {
        return static_cast<RenderLayoutBuilder&>(renderBox());
    }
};

} // namespace toolkit
