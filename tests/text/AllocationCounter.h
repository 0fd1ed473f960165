// Counts heap allocations made through operator new in this test program, to prove a path allocates nothing.
#pragma once

namespace texttest {

long AllocationCount();

}  // namespace texttest
