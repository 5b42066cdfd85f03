#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

// An output stream that records whole lines and lets a test wait for lines written by another
// thread. Waits end early when the condition holds; the limit only keeps a broken build from
// hanging the test run.
class LineRecorder : private std::streambuf, public std::ostream {
  public:
    using Lines = std::vector<std::string>;

    LineRecorder() : std::ostream(static_cast<std::streambuf*>(this)) {}

    Lines lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

    // Waits until `done(lines)` holds; returns whether it did.
    bool waitFor(const std::function<bool(const Lines&)>& done) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return done(lines_); });
    }

    // Waits until a line starting with `prefix` has been written.
    bool waitForPrefix(const std::string& prefix) const {
        return waitFor([&](const Lines& lines) {
            for (const std::string& line : lines)
                if (line.rfind(prefix, 0) == 0) return true;
            return false;
        });
    }

  private:
    using Traits = std::streambuf::traits_type;

    std::streambuf::int_type overflow(std::streambuf::int_type c) override {
        if (c == Traits::eof()) return Traits::not_eof(c);
        const std::lock_guard lock(mutex_);
        if (c == '\n') {
            lines_.push_back(pending_);
            pending_.clear();
            changed_.notify_all();
        } else {
            pending_ += static_cast<char>(c);
        }
        return c;
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::string pending_;
    Lines lines_;
};
