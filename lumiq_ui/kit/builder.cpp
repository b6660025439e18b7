/*
 * Keeps built subtrees between builds and hands back the same component object while the inputs
 * are unchanged. One state drops its subtree when the dependency list differs; the other compares
 * width and builder during layout and leaves the builder call to a small stateless component.
 */
#include "lumiq_ui/kit/builder.h"

#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

namespace {

class MemoBuilderState final : public toolkit::StateOf<MemoBuilder> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // A rebuild for a reason other than changed dependencies returns the stored subtree
        // without running the builder. A null result is not kept, so the builder runs again next
        // time.
        if (!m_built)
            m_built = component().builder()(context);
        return m_built;
    }

protected:
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const MemoBuilder&>(old).dependencies() != component().dependencies())
            m_built = nullptr;
    }

private:
    toolkit::ComponentPtr m_built;
};

class WidthBuilt final : public toolkit::StatelessComponent {
public:
    WidthBuilt(double width, std::shared_ptr<const WidthBuilder::Builder> builder)
        : m_width(width), m_builder(std::move(builder))
    {}

    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] const std::shared_ptr<const WidthBuilder::Builder>& builder() const
    {
        return m_builder;
    }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The builder runs with this component's own context, not with the layout builder's.
        return (*m_builder)(context, m_width);
    }

private:
    double m_width;
    std::shared_ptr<const WidthBuilder::Builder> m_builder;
};

class WidthBuilderState final : public toolkit::StateOf<WidthBuilder> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                const double width = constraints.maxWidth;
                // Builders are compared by pointer, so an equal function in a new object still
                // rebuilds. A width going from 300 to 320 rebuilds; a second layout at 300 does
                // not.
                if (!m_built || m_built->width() != width ||
                    m_built->builder() != component().builder())
                    m_built = std::make_shared<WidthBuilt>(width, component().builder());
                return toolkit::ComponentPtr(m_built);
            });
    }

private:
    std::shared_ptr<WidthBuilt> m_built;
};

} // namespace

std::unique_ptr<toolkit::State> MemoBuilder::createState() const
{
    return std::make_unique<MemoBuilderState>();
}

std::unique_ptr<toolkit::State> WidthBuilder::createState() const
{
    return std::make_unique<WidthBuilderState>();
}

} // namespace lumiq
