#pragma once

namespace toolkit {

// Hands the memory the heap holds free back to the system. Freed blocks between blocks in use
// stay resident otherwise: a window-sized image let go of in the middle of the heap keeps its
// pages for as long as the program runs.
void giveFreedMemoryBack();

} // namespace toolkit
