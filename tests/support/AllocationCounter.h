// Counts heap allocations made through operator new, malloc, calloc and realloc in the program
// that links it, to prove a frame allocates nothing. Linking it replaces the program's global
// allocator.
#pragma once

namespace testsupport {

long AllocationCount();

}  // namespace testsupport
