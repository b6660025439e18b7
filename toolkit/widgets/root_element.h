#pragma once

#include "toolkit/widgets/element.h"

namespace toolkit {

class RenderBox;

// The top of an element tree: builds the content and places its render box in the host's root
// box.
class RootElement final : public ComponentElement {
public:
    RootElement(BuildOwner& owner, RenderBox& rootBox);
    ~RootElement() override;

    // Mounts the content on the first call and updates it afterwards.
    void setContent(ComponentPtr content);

protected:
    ComponentPtr build() override;
    void childRenderBoxChanged() override;

private:
    BuildOwner& m_buildOwner;
    RenderBox& m_rootBox;
};

} // namespace toolkit
