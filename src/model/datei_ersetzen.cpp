#include "model/datei_ersetzen.h"

#include "model/cp1252.h"
#include "model/text_ids.h"
#include "model/texte.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// errno of the step that just failed; a failure the system did not name
// still is one.
int letzter_fehler() { return errno != 0 ? errno : EIO; }

fs::path ordner_von(const fs::path& datei) { return datei.has_parent_path() ? datei.parent_path() : fs::path("."); }

// access() with its errno: 0, or why the caller may not write there.
int schreibbar(const fs::path& p)
{
    errno = 0;
    return ::access(p.c_str(), W_OK) == 0 ? 0 : letzter_fehler();
}

// A decimal number as std::to_string writes it: digits, no leading zero.
bool zahlwort(std::string_view z)
{
    return !z.empty() && z.size() <= 20 && (z[0] != '0' || z.size() == 1) &&
           std::all_of(z.begin(), z.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in the name of one of our temporary files, exactly
// ".quarnel-<pid>-<n>.tmp" as the constructor below makes it; 0 for every
// other name.
pid_t pid_im_namen(std::string_view name)
{
    constexpr std::string_view ANFANG = ".quarnel-";
    constexpr std::string_view ENDE = ".tmp";
    if (name.size() <= ANFANG.size() + ENDE.size() || !name.starts_with(ANFANG) || !name.ends_with(ENDE)) return 0;
    name = name.substr(ANFANG.size(), name.size() - ANFANG.size() - ENDE.size());
    const auto strich = name.find('-');
    if (strich == std::string_view::npos) return 0;
    const std::string_view pid = name.substr(0, strich);
    if (!zahlwort(pid) || pid.size() > 9 || !zahlwort(name.substr(strich + 1))) return 0;
    int wert = 0;
    for (char c : pid) wert = wert * 10 + (c - '0');
    return static_cast<pid_t>(wert);
}

// The older files replaces let go of and that are not closed yet.
struct Freigaben {
    std::mutex m;
    std::condition_variable fertig;
    std::vector<int> offen;  // handles no one has taken to close yet
    int laufend = 0;         // handles a thread is closing now
    bool nebenher = true;
};

// Never destroyed: a thread may still close a handle while the program ends.
Freigaben& freigaben()
{
    static Freigaben* f = new Freigaben;
    return *f;
}

// Closes fd, when it is still waiting, on the thread that calls.
void freigabe_nehmen(int fd)
{
    Freigaben& f = freigaben();
    {
        const std::lock_guard<std::mutex> sperre(f.m);
        const auto it = std::find(f.offen.begin(), f.offen.end(), fd);
        // Closed already by a replace that waited for it.
        if (it == f.offen.end()) return;
        f.offen.erase(it);
        ++f.laufend;
    }
    ::close(fd);
    {
        const std::lock_guard<std::mutex> sperre(f.m);
        --f.laufend;
    }
    f.fertig.notify_all();
}

// Called after the rename: nothing may throw from here, or a save that
// replaced its file would be reported as failed.
void spaeter_freigeben(int fd) noexcept
{
    Freigaben& f = freigaben();
    {
        const std::lock_guard<std::mutex> sperre(f.m);
        try {
            f.offen.push_back(fd);
        } catch (...) {
            ::close(fd);  // no room to keep it: here and now
            return;
        }
        if (!f.nebenher) return;
    }
    try {
        std::thread([fd] { freigabe_nehmen(fd); }).detach();
    } catch (...) {
        freigabe_nehmen(fd);  // no thread to be had: here and now
    }
}

// The file a replace puts its new copy over, held open across the rename:
// the rename then only unlinks it. -1 for a file that is freed in no time
// anyway, sooner than a thread starts, or where there is none.
int aelteres_halten(const fs::path& ziel)
{
#ifdef __linux__
    // Not blocking: a pipe put there since the check must not stop the write.
    const int fd = ::open(ziel.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    constexpr off_t KLEIN = off_t{1} << 20;
    struct stat art {};
    if (fd >= 0 && ::fstat(fd, &art) == 0 && S_ISREG(art.st_mode) && art.st_size >= KLEIN) return fd;
    if (fd >= 0) ::close(fd);
#else
    static_cast<void>(ziel);
#endif
    return -1;
}

} // namespace

void freigaben_abwarten()
{
    Freigaben& f = freigaben();
    std::unique_lock<std::mutex> sperre(f.m);
    // What no thread has taken yet is closed here rather than waited for.
    while (!f.offen.empty()) {
        const int fd = f.offen.back();
        f.offen.pop_back();
        sperre.unlock();
        ::close(fd);
        sperre.lock();
    }
    f.fertig.wait(sperre, [&f] { return f.laufend == 0; });
}

void freigaben_nebenher(bool an)
{
    Freigaben& f = freigaben();
    const std::lock_guard<std::mutex> sperre(f.m);
    f.nebenher = an;
}

void verwaiste_temporaere_entfernen(const fs::path& ordner)
{
    std::error_code ec;
    fs::directory_iterator it(ordner.empty() ? fs::path(".") : ordner, ec);
    for (const fs::directory_iterator ende; !ec && it != ende; it.increment(ec)) {
        const pid_t pid = pid_im_namen(it->path().filename().native());
        if (pid <= 0) continue;
        // A process that runs, also one of another user (EPERM), may still
        // be writing its file.
        errno = 0;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        // Only a plain file of this user: no link, no folder, nobody else's.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        ::unlink(it->path().c_str());
    }
}

Dateiersatz::Dateiersatz(const fs::path& datei) : ziel_(datei)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(ziel_, ec))) {
        fs::path echt = fs::canonical(ziel_, ec);
        if (!ec) ziel_ = std::move(echt);
    }

    struct stat alt {};
    errno = 0;
    const bool vorhanden = ::stat(ziel_.c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) {
        fehler_ = letzter_fehler();
        return;
    }
    if (vorhanden) {
        if (S_ISDIR(alt.st_mode)) {
            fehler_ = EISDIR;
            return;
        }
        // Renaming over a device or a pipe would put a plain file in its
        // place for everyone, and a pipe opened to write waits for a reader.
        if (!S_ISREG(alt.st_mode)) {
            fehler_ = EINVAL;
            return;
        }
        if ((fehler_ = schreibbar(ziel_)) != 0) return;
    }
    // The room an older file of an earlier replace still takes.
    freigaben_abwarten();

    static std::atomic<unsigned> zaehler{0};
    const fs::path ordner = ordner_von(ziel_);
    verwaiste_temporaere_entfernen(ordner);
    const std::string stamm = ".quarnel-" + std::to_string(::getpid()) + "-";
    for (int versuch = 0; versuch < 100; ++versuch) {
        fs::path temp = ordner / (stamm + std::to_string(zaehler++) + ".tmp");
        errno = 0;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            fehler_ = letzter_fehler();
            return;
        }
        temp_ = std::move(temp);
        // The new copy keeps the permissions the old one had.
        if (vorhanden) ::fchmod(fd, alt.st_mode & 0777);
        errno = 0;
        f_ = ::fdopen(fd, "wb");
        if (!f_) {
            fehler_ = letzter_fehler();
            ::close(fd);
            verwerfen();
        }
        return;
    }
    fehler_ = EEXIST;
}

Dateiersatz::~Dateiersatz() { verwerfen(); }

void Dateiersatz::verwerfen()
{
    if (f_) std::fclose(f_);
    f_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool Dateiersatz::schreiben(std::string_view bytes)
{
    if (!f_ && fehler_ == 0) fehler_ = EBADF;
    if (fehler_ != 0) return false;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size()) return true;
    fehler_ = letzter_fehler();
    return false;
}

int Dateiersatz::abschliessen()
{
    if (!f_) {
        verwerfen();
        return fehler_ != 0 ? fehler_ : EBADF;
    }
    const auto schritt = [this](bool ok) {
        if (!ok && fehler_ == 0) fehler_ = letzter_fehler();
    };
    // A full disk often shows only here: every step counts.
    errno = 0;
    schritt(std::fflush(f_) == 0);
    if (std::ferror(f_) && fehler_ == 0) fehler_ = EIO;
    // The data and what it takes to read them back (the size) are on the
    // disk before the rename; the times are not worth a second write of the
    // inode, which made a 13 MB save take nearly twice as long.
    errno = 0;
    schritt(::fdatasync(::fileno(f_)) == 0);
    errno = 0;
    schritt(std::fclose(f_) == 0);
    f_ = nullptr;
    if (fehler_ == 0) {
        const int aelteres = aelteres_halten(ziel_);
        errno = 0;
        if (std::rename(temp_.c_str(), ziel_.c_str()) == 0) {
            temp_.clear();
            if (aelteres >= 0) spaeter_freigeben(aelteres);
        } else {
            schritt(false);
            if (aelteres >= 0) ::close(aelteres);
        }
    }
    verwerfen();
    return fehler_;
}

int datei_ersetzen(const fs::path& datei, std::string_view bytes)
{
    Dateiersatz d(datei);
    d.schreiben(bytes);
    return d.abschliessen();
}

int schreibfehler_text_id(const fs::path& datei, int err, std::uintmax_t benoetigt)
{
    std::error_code ec;
    if (fs::is_directory(datei, ec)) return txt::GRUND_ORDNER_STATT_DATEI;
    // A pipe or device is refused whatever the rights or the room: no right
    // would let it be written.
    const fs::file_status art = fs::status(datei, ec);
    if (fs::exists(art) && !fs::is_regular_file(art)) return txt::GRUND_KEINE_GEWOEHNLICHE_DATEI;
    const fs::path ordner = ordner_von(datei);
    if (!fs::is_directory(ordner, ec)) return txt::GRUND_ORDNER_FEHLT;

    struct statvfs platz {};
    const bool platz_bekannt = ::statvfs(ordner.c_str(), &platz) == 0;
    if (platz_bekannt && (platz.f_flag & ST_RDONLY) != 0) return txt::GRUND_SCHREIBGESCHUETZT;
    if (schreibbar(ordner) == EACCES) return txt::GRUND_KEINE_BERECHTIGUNG;
    if (fs::exists(art) && schreibbar(datei) == EACCES) return txt::GRUND_KEINE_BERECHTIGUNG;
    // Some file systems (/proc) report no free blocks at all: their count
    // says nothing where the system named another cause.
    const bool um_platz = err == 0 || err == ENOSPC || err == EDQUOT;
    if (um_platz && platz_bekannt && benoetigt > 0 &&
        static_cast<std::uintmax_t>(platz.f_bavail) * platz.f_frsize < benoetigt)
        return txt::GRUND_KEIN_PLATZ;

    switch (err) {
    case ENOSPC:
    case EDQUOT: return txt::GRUND_KEIN_PLATZ;
    case EACCES:
    case EPERM: return txt::GRUND_KEINE_BERECHTIGUNG;
    case EROFS: return txt::GRUND_SCHREIBGESCHUETZT;
    // The folder is there (see above): the system's own words say more.
    case ENOENT:
    case ENOTDIR: return 0;
    case EISDIR: return txt::GRUND_ORDNER_STATT_DATEI;
    case ENAMETOOLONG: return txt::GRUND_NAME_ZU_LANG;
    case EIO: return txt::GRUND_EIN_AUSGABE;
    default: return 0;
    }
}

std::string schreibfehler_grund(const fs::path& datei, int err, std::uintmax_t benoetigt)
{
    const int id = schreibfehler_text_id(datei, err, benoetigt);
    if (id != 0) return lade_text(id);
    // The system's own words, in the language it speaks; a number it has no
    // text for is no reason.
    const std::string_view system = err != 0 ? std::strerror(err) : "";
    if (!system.empty() && !system.starts_with("Unknown error")) return cp1252::aus_utf8(system);
    return lade_text(txt::GRUND_UNBEKANNT);
}
