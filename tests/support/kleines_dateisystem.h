#pragma once

#include <filesystem>
#include <functional>
#include <string>

// A small file system of its own (tmpfs) for writes that run out of room or
// meet a read-only file system, without touching the machine's disks or
// devices. Mounting needs root or CAP_SYS_ADMIN; where it cannot be had,
// bereit() is false and grund() says why, for GTEST_SKIP.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(int kib = 64);
    ~KleinesDateisystem();
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool bereit() const { return eingehaengt_; }
    const std::string& grund() const { return grund_; }
    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

    // Fills the free room with a file of its own: the next write that needs
    // a block fails with ENOSPC.
    void voll_machen();
    // Mounts it again read-only; false when that fails.
    bool schreibgeschuetzt();

private:
    std::filesystem::path pfad_;
    std::string grund_;
    bool eingehaengt_ = false;
};

// A twin of a device (same kind and number) at ziel, so that a write that
// should go in place is aimed at the twin: were the file replaced by a
// rename instead, only the twin would go, never the machine's own device.
// false where device nodes cannot be made (not root); the caller skips.
bool geraet_nachbilden(const char* vorbild, const std::filesystem::path& ziel);

// Runs f as a user other than root (nobody) in a child process when the test
// runs as root, since root may write everywhere; else in this process. The
// result is f's (0..255), or -1 when the child could not run.
int als_anderer_nutzer(const std::function<int()>& f);
