/*
 * Shows a child's render box either where it is declared or in an overlay entry, while its element
 * stays where it is. The portal's element and the slot built by the entry share a link: the slot
 * registers itself there, the element supplies a function that finds the box, and rehosting joins
 * the two whichever came first. While an entry exists, the element reports no render object and
 * sends box changes to the slot instead of up the tree.
 */
#include "toolkit/widgets/overlay_portal.h"

#include "toolkit/rendering/render_portal_slot.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

namespace {

// What a portal and the slot its entry builds know of each other; either may go first.
struct PortalLink {
    RenderPortalSlot* slot = nullptr;
    std::function<RenderBox*()> hostedBox;

    void rehost() const
    {
        // Without a slot this does nothing; the slot calls it again once registered, so a box that
        // was there earlier still gets hosted.
        if (slot)
            slot->host(hostedBox ? hostedBox() : nullptr);
    }
};

class PortalSlot final : public RenderComponent {
public:
    explicit PortalSlot(std::shared_ptr<PortalLink> link) : m_link(std::move(link)) {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        auto slot = std::make_unique<RenderPortalSlot>([link = m_link](RenderPortalSlot& gone) {
            // Clears only its own registration: a newer slot may have taken the link before the
            // old one is destroyed.
            if (link->slot == &gone)
                link->slot = nullptr;
        });
        m_link->slot = slot.get();
        m_link->rehost();
        return slot;
    }

private:
    std::shared_ptr<PortalLink> m_link;
};

class PortalElement final : public ComponentElement {
public:
    [[nodiscard]] RenderObject* findRenderObject() const override
    {
        return m_entry ? nullptr : ComponentElement::findRenderObject();
    }

protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override
    {
        ComponentElement::mount(parent, std::move(component), owner);
        if (portal().placement() == PortalPlacement::Overlay)
            enterOverlay();
    }
    void update(ComponentPtr component) override
    {
        // Read before the base update replaces the component that `portal()` looks at.
        const PortalPlacement before = portal().placement();
        ComponentElement::update(std::move(component));
        if (portal().placement() == before)
            return;
        if (portal().placement() == PortalPlacement::Overlay)
            enterOverlay();
        else
            leaveOverlay(TellParent::Yes);
    }
    void unmount() override
    {
        // The parent is going too: it needs no word of the box coming back.
        leaveOverlay(TellParent::No);
        ComponentElement::unmount();
    }
    void childRenderBoxChanged() override
    {
        if (m_entry)
            m_link->rehost();
        else
            ComponentElement::childRenderBoxChanged();
    }
    ComponentPtr build() override { return portal().child(); }

private:
    [[nodiscard]] const OverlayPortal& portal() const
    {
        return static_cast<const OverlayPortal&>(component());
    }
    [[nodiscard]] RenderBox* childBox() const
    {
        // Asks the base class directly, since the override above answers null while the box is in
        // the overlay.
        return dynamic_cast<RenderBox*>(ComponentElement::findRenderObject());
    }

    void enterOverlay()
    {
        OverlayState* overlay = Overlay::of(*this, portal().target());
        // With no overlay above, `m_entry` stays null and the child keeps showing in place.
        if (!overlay)
            return;
        m_link = std::make_shared<PortalLink>();
        m_link->hostedBox = [this] { return childBox(); };
        // The builder holds the link rather than this element, so a slot that outlives the element
        // finds `hostedBox` cleared, not a dangling pointer.
        auto link = m_link;
        m_entry = std::make_shared<OverlayEntry>(
            [link](BuildContext&) { return std::make_shared<PortalSlot>(link); });
        // The box leaves its place before the slot takes it.
        ComponentElement::childRenderBoxChanged();
        overlay->insert(m_entry);
    }

    enum class TellParent { No, Yes };

    void leaveOverlay(TellParent tellParent)
    {
        if (!m_entry)
            return;
        // The slot gives up the box before the entry goes, and `m_entry` is reset before the
        // parent is told, because only then does `findRenderObject` return the box again.
        m_link->hostedBox = nullptr;
        m_link->rehost();
        m_entry->remove();
        m_entry.reset();
        m_link.reset();
        if (tellParent == TellParent::Yes)
            ComponentElement::childRenderBoxChanged();
    }

    std::shared_ptr<PortalLink> m_link;
    OverlayEntryPtr m_entry;
};

} // namespace

std::unique_ptr<Element> OverlayPortal::createElement() const
{
    return std::make_unique<PortalElement>();
}

} // namespace toolkit
