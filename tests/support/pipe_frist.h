#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Runs f while a named pipe lies at `pipe`. Should f still run after the
// deadline, blocked on the pipe, it gets help so that the test fails instead
// of hanging: a reader waiting for a writer gets one that goes at once (the
// reader sees the end), and a writer waiting for a reader (to open or to
// write) gets a reader that drains the pipe until f returns. true when f
// returned without that help: a call that is merely slow, with the pipe
// never opened, is not counted as helped.
inline bool ohne_pipe_zu_blockieren(const std::filesystem::path& pipe, const std::function<void()>& f,
                                    std::chrono::seconds frist = std::chrono::seconds(10))
{
    std::atomic<bool> fertig{false};
    std::atomic<bool> geholfen{false};
    std::thread retter([&] {
        const auto ende = std::chrono::steady_clock::now() + frist;
        int fd = -1;
        char puffer[1 << 16];
        while (!fertig) {
            if (fd < 0 && std::chrono::steady_clock::now() > ende) {
                // Opens to write only while f holds the pipe open to read.
                const int schreiber = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (schreiber >= 0) {
                    geholfen = true;
                    ::close(schreiber);
                } else {
                    fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                }
            }
            if (fd >= 0) {
                // Bytes, or no bytes yet from a writer that holds the pipe
                // open: f was writing into it. 0 alone means no writer (any
                // more): the reader goes, so that f waiting to read is
                // helped again.
                ssize_t n;
                while ((n = ::read(fd, puffer, sizeof puffer)) > 0) geholfen = true;
                if (n < 0 && errno == EAGAIN) {
                    geholfen = true;
                } else if (n == 0) {
                    ::close(fd);
                    fd = -1;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (fd >= 0) ::close(fd);
    });
    f();
    fertig = true;
    retter.join();
    return !geholfen;
}
