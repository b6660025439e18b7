#pragma once

namespace toolkit {

// How a clip cuts what it holds. Anti-aliasing with a saved layer composes the children as a
// group of their own before masking it, as anti-aliasing does here too; it is the one clip that
// says so, and walks that re-draw a tree treat it as cutting its children off from what lies
// beneath it.
enum class ClipBehavior { None, HardEdge, AntiAlias, AntiAliasWithSaveLayer };

} // namespace toolkit
