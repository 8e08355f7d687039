#include "support/kleines_dateisystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

KleinesDateisystem::KleinesDateisystem(int kib)
{
    std::string muster = (std::filesystem::temp_directory_path() / "quarnel-tmpfs-XXXXXX").string();
    if (!::mkdtemp(muster.data())) {
        grund_ = std::string("no folder for a small file system: ") + std::strerror(errno);
        return;
    }
    pfad_ = muster;
    const std::string optionen = "size=" + std::to_string(kib) + "k,mode=0777";
    if (::mount("quarnel-test", pfad_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) != 0) {
        grund_ = std::string("no small file system can be mounted here: ") + std::strerror(errno);
        return;
    }
    eingehaengt_ = true;
}

KleinesDateisystem::~KleinesDateisystem()
{
    if (eingehaengt_) ::umount2(pfad_.c_str(), MNT_DETACH);
    if (!pfad_.empty()) ::rmdir(pfad_.c_str());
}

void KleinesDateisystem::voll_machen()
{
    std::FILE* f = std::fopen((pfad_ / ".fueller").c_str(), "wb");
    if (!f) return;
    std::setvbuf(f, nullptr, _IONBF, 0);
    static const char block[4096] = {};
    while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
    }
    std::fclose(f);
}

bool KleinesDateisystem::schreibgeschuetzt()
{
    return eingehaengt_ && ::mount(nullptr, pfad_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool geraet_nachbilden(const char* vorbild, const std::filesystem::path& ziel)
{
    struct stat st {};
    if (::stat(vorbild, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    return ::mknod(ziel.c_str(), S_IFCHR | 0666, st.st_rdev) == 0;
}

int als_anderer_nutzer(const std::function<int()>& f)
{
    if (::geteuid() != 0) return f();
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        constexpr gid_t NOGROUP = 65534;
        constexpr uid_t NOBODY = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOGROUP) != 0 || ::setuid(NOBODY) != 0) ::_exit(254);
        ::_exit(f() & 0xFF);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 254 ? -1 : WEXITSTATUS(status);
}
