#pragma once

#include <memory>

namespace toolkit {
class BuildContext;
class Route;
} // namespace toolkit

namespace xbpanel {

// The route a sheet is shown in, held weakly: a submission takes it when it starts and asks it
// after each wait whether the sheet is still the one in front.
class XbSheetRoute final {
public:
    // The modal route around the context; an empty handle outside one.
    [[nodiscard]] static XbSheetRoute of(toolkit::BuildContext& context);

    // Pushed, not yet popped, and the top route of its navigator.
    [[nodiscard]] bool isShown() const;
    // Pops the route when it is the top of its navigator.
    void close() const;

private:
    std::weak_ptr<toolkit::Route> m_route;
};

} // namespace xbpanel
