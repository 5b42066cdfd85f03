#pragma once

namespace host {

// The indexes first..last, both included; empty when last < first.
struct IndexRange {
    int first = 0;
    int last = -1;

    constexpr bool Empty() const { return last < first; }
    constexpr int Count() const { return Empty() ? 0 : last - first + 1; }
    constexpr bool Contains(int index) const { return index >= first && index <= last; }
    constexpr bool operator==(const IndexRange& o) const {
        return (Empty() && o.Empty()) || (first == o.first && last == o.last);
    }
};

}  // namespace host
