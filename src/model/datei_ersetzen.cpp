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
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// errno of the step that just failed; a failure the system did not name
// still is one.
int letzter_fehler() { return errno != 0 ? errno : EIO; }

fs::path ordner_von(const fs::path& datei) { return datei.has_parent_path() ? datei.parent_path() : fs::path("."); }

// Both handles name the same file: the name still leads to what was opened
// (itself, or where it links to when folgen).
bool dieselbe(int fd, const fs::path& name, bool folgen = false)
{
    struct stat offen {};
    struct stat jetzt {};
    const int gefunden = folgen ? ::stat(name.c_str(), &jetzt) : ::lstat(name.c_str(), &jetzt);
    return ::fstat(fd, &offen) == 0 && gefunden == 0 && offen.st_dev == jetzt.st_dev && offen.st_ino == jetzt.st_ino;
}

// The lock at once, without waiting for whoever holds it. Where the file
// system keeps no locks, true: the pid in a temporary's name alone decides,
// as it always did.
bool sofort_gesperrt(int fd, int art)
{
    errno = 0;
    return ::flock(fd, art | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EAGAIN);
}

// A replace writes into a file without a name where the system gives one,
// and links it under its temporary name only once it is complete.
std::atomic<bool> unbenannt_erlaubt{true};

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

// Where writing under the name really goes: the links at its end followed
// one by one, also to a target that does not exist yet, which a write then
// makes while the link stays one (a stick not mounted leaves the link
// pointing into a folder that is not there). ELOOP where the chain does not
// end; as many links as the system follows.
fs::path verweisziel(const fs::path& datei, int& err)
{
    constexpr int HOECHSTENS = 40;
    fs::path p = datei;
    for (int schritt = 0; schritt < HOECHSTENS; ++schritt) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        fs::path ziel = fs::read_symlink(p, ec);
        // Gone since the look: what the name is now shows when it is opened.
        if (ec) return p;
        p = ziel.is_absolute() ? std::move(ziel) : ordner_von(p) / ziel;
    }
    err = ELOOP;
    return datei;
}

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
        const fs::path pfad = it->path();
        const pid_t pid = pid_im_namen(pfad.filename().native());
        if (pid <= 0) continue;
        // A process that runs, also one of another user (EPERM), may still
        // be writing its file.
        errno = 0;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        // The pid may also be one of another pid namespace (a sandboxed
        // instance), which runs nowhere here: what decides is whether a
        // writer still holds the file. A writer locks its temporary for as
        // long as it has the name; a killed one's lock went with it.
        // Only a plain file of this user: no link, no folder, no device
        // (not even opened), nobody else's.
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        constexpr int OHNE_UMWEGE = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(pfad.c_str(), O_RDONLY | OHNE_UMWEGE);
        // A copy of a file its owner may only write keeps that mode.
        if (fd < 0 && errno == EACCES) fd = ::open(pfad.c_str(), O_WRONLY | OHNE_UMWEGE);
        if (fd < 0) continue;
        // Shared: it still meets a writer's lock, and a file system that
        // keeps locks per byte range (NFS) grants it on a handle to read.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            sofort_gesperrt(fd, LOCK_SH)) {
            // Taken while the name led here: no writer can hold it any more,
            // and a writer that just made it sees its name gone and takes another.
            if (dieselbe(fd, pfad)) ::unlink(pfad.c_str());
        }
        ::close(fd);
    }
}

void temporaere_unbenannt(bool an) { unbenannt_erlaubt = an; }

Dateiersatz::Dateiersatz(const fs::path& datei) : ziel_(datei)
{
    ziel_ = verweisziel(datei, fehler_);
    if (fehler_ != 0) return;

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

    const fs::path ordner = ordner_von(ziel_);
    verwaiste_temporaere_entfernen(ordner);
    int fd = -1;
#ifdef O_TMPFILE
    if (unbenannt_erlaubt) {
        // Without a name until it is complete: a crash while it is written
        // leaves nothing behind.
        errno = 0;
        fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Only a file system without such files (or an old system that
        // takes the flag for a folder) goes the named way.
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            fehler_ = letzter_fehler();
            return;
        }
        // It is named through its handle's name in /proc, which needs no
        // privilege. Without /proc, or with one of another pid namespace
        // (some sandboxes), that name leads elsewhere or nowhere and the
        // copy could never be named: the named way then.
        if (fd >= 0 && !dieselbe(fd, "/proc/self/fd/" + std::to_string(fd), true)) {
            ::close(fd);
            fd = -1;
        }
        // Nobody can reach it yet: the lock is there before the name.
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
    }
#endif
    if (fd < 0 && (fd = benannt_anlegen(ordner)) < 0) return;
    // The new copy keeps the permissions the old one had.
    if (vorhanden) ::fchmod(fd, alt.st_mode & 0777);
    // A second handle to the same open file keeps the lock from the close
    // of the written one until the rename has taken the name away.
    errno = 0;
    sperre_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (sperre_ >= 0) {
        errno = 0;
        f_ = ::fdopen(fd, "wb");
    }
    if (!f_) {
        fehler_ = letzter_fehler();
        ::close(fd);
        verwerfen();
    }
}

int Dateiersatz::benannt_anlegen(const fs::path& ordner)
{
    for (int versuch = 0; versuch < 100; ++versuch) {
        fs::path temp = ordner / naechster_name();
        errno = 0;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            fehler_ = letzter_fehler();
            return -1;
        }
        // Held until the rename, so that another instance's cleanup leaves
        // it alone. One that took it first removes it: another name then.
        if (sofort_gesperrt(fd, LOCK_EX) && dieselbe(fd, temp)) {
            temp_ = std::move(temp);
            return fd;
        }
        ::close(fd);
    }
    fehler_ = EEXIST;
    return -1;
}

std::string Dateiersatz::naechster_name()
{
    static std::atomic<unsigned> zaehler{0};
    return ".quarnel-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + ".tmp";
}

// The complete unnamed copy under a temporary name beside its target, for
// the rename: it is locked already, and a kill from here to the rename
// leaves it for the next cleanup.
bool Dateiersatz::benennen()
{
    const fs::path ordner = ordner_von(ziel_);
    const std::string quelle = "/proc/self/fd/" + std::to_string(sperre_);
    for (int versuch = 0; versuch < 100; ++versuch) {
        fs::path temp = ordner / naechster_name();
        errno = 0;
        if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = std::move(temp);
            return true;
        }
        if (errno != EEXIST) break;
    }
    if (fehler_ == 0) fehler_ = letzter_fehler();
    return false;
}

Dateiersatz::~Dateiersatz() { verwerfen(); }

void Dateiersatz::verwerfen()
{
    if (f_) std::fclose(f_);
    f_ = nullptr;
    // The name goes before the lock: no cleanup finds it unheld meanwhile.
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    if (sperre_ >= 0) ::close(sperre_);
    sperre_ = -1;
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
    if (fehler_ == 0 && temp_.empty()) benennen();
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

int schreibfehler_text_id(const fs::path& name, int err, std::uintmax_t benoetigt)
{
    // What the name leads to, as the write saw it: a link into a folder that
    // is missing names the folder; a chain without an end stays the link and
    // the system's words say so.
    int schleife = 0;
    const fs::path datei = verweisziel(name, schleife);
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
