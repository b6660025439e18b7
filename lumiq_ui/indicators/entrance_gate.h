#pragma once

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Whether content that comes into view now should skip its entrance and show at rest: motion is
// turned off, or a route around the context is offstage or still coming in or going out. Content
// that arrives together with its page thus rests, and only content that appears on a settled
// page plays its entrance. Asked once, when the content's dependencies first resolve.
[[nodiscard]] bool skipsEntrance(toolkit::BuildContext& context);

} // namespace lumiq
