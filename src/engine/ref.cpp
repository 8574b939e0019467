#include "engine/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace frelbix {
namespace {

struct Counters {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: a handle in a static may be tested at any time.
Counters& TheCounters() {
    static Counters& counters = *new Counters;
    return counters;
}

}  // namespace

Object::Object() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) counters.unused.push_back(&counters.all.emplace_back(0));
    generation = counters.unused.back();
    counters.unused.pop_back();
}

Object::~Object() {
    ++*generation;
    TheCounters().unused.push_back(generation);
}

void ThrowDeadHandle() {
    throw std::logic_error("use of an empty handle, or of one to a destroyed object");
}

}  // namespace frelbix
