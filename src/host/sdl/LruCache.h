#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace host::sdl {

// A map that keeps at most `capacity` entries, dropping the one used least recently when a new
// one would pass it. Find and Put count as uses.
template <class Key, class Value>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // Null when absent.
    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    // Adds or replaces the entry and makes it the most recent one.
    Value& Put(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        while (entries_.size() > capacity_)
            DropOldest();
        return entries_.front().second;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }

  private:
    using Entry = std::pair<Key, Value>;

    void DropOldest() {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recent first
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace host::sdl
