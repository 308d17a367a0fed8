#include "tests/support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace korvela::test {

namespace {
// Counted always, read by the counts: the stand-ins below serve the whole program.
std::atomic<std::size_t>& allocationsMade() {
    static std::atomic<std::size_t> made{0};
    return made;
}
}  // namespace

AllocationCount::AllocationCount() : m_start(allocationsMade().load()) {}
AllocationCount::~AllocationCount() = default;

std::size_t AllocationCount::allocations() const { return allocationsMade().load() - m_start; }

}  // namespace korvela::test

void* operator new(std::size_t size) {
    korvela::test::allocationsMade().fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The form that std::stable_sort and others take their buffers with; freed by the deletes above,
// so that it must come from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    korvela::test::allocationsMade().fetch_add(1);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
