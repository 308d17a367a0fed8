// Counts the heap allocations of the test program while one is alive. The program's own
// operator new and delete (AllocationCount.cpp, linked into the test program) stand in for the
// library's and count every allocation made through them.
#pragma once

#include <cstddef>

namespace korvela::test {

class AllocationCount {
  public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Allocations since this count began.
    std::size_t allocations() const;

  private:
    std::size_t m_start;
};

}  // namespace korvela::test
