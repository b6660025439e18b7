#include "toolkit/widgets/build_context.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

RenderBox* BuildContext::findRenderBox() const
{
    return dynamic_cast<RenderBox*>(findRenderObject());
}

} // namespace toolkit
