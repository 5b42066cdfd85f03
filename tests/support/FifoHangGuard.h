#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

// Runs code that opens a FIFO, so that code which waits on it fails its test instead of
// hanging the suite: the code runs on its own thread and, when it has not returned after a
// generous guard, the FIFO's other end is opened, fed a few bytes and closed until it does.
class FifoHangGuard {
  public:
    // Long enough for any machine, sanitizers included; only a regression ever waits it out.
    static constexpr std::chrono::seconds kGuard{30};

    // Makes a FIFO at `path`.
    static bool Make(const std::filesystem::path& path) {
        return ::mkfifo(path.c_str(), 0600) == 0;
    }

    // Runs `code`; answers whether it returned by itself, without being released.
    static bool ReturnsByItself(const std::filesystem::path& fifo,
                                const std::function<void()>& code) {
        std::packaged_task<void()> task(code);
        std::future<void> done = task.get_future();
        std::thread runner(std::move(task));
        const bool byItself = done.wait_for(kGuard) == std::future_status::ready;
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            Release(fifo);
        }
        runner.join();
        done.get();
        return byItself;
    }

  private:
    // Gives a reader waiting in open() a writer, bytes to read and then the end of the file.
    static void Release(const std::filesystem::path& fifo) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        const std::string bytes(4096, '\0');
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        ::close(fd);
    }
};
