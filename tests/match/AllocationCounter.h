// Counts heap allocations made through operator new in this test program, to prove a frame allocates nothing.
#pragma once

namespace matchtest {

long AllocationCount();

}  // namespace matchtest
