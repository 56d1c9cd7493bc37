// How the process gives memory back to the system.
#pragma once

namespace joltscope {

// Every block of 256 KiB or more is mapped on its own and unmapped when freed. The allocator
// otherwise raises that limit after each large free, so the big transient lists of a decode
// stay in its heap afterwards and a recording drawn costs tens of megabytes more resident
// memory. Call it once, first thing in main.
void ReturnLargeBlocksToSystem();

} // namespace joltscope
