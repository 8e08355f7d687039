#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// Rewriting a file so that a failed write never destroys the copy on disk:
// the new contents go into a temporary file in the same folder, and only a
// write that was complete, flushed and closed replaces the old file, by a
// rename. Until then the old file stands as it was; on failure the temporary
// file is removed.
//
// Where the system allows it (Linux, a file system with unnamed files), the
// new copy has no name while it is written and gets its temporary name only
// once it is complete, right before the rename: a crash leaves no copy
// behind. Elsewhere the temporary file has its name from the start. Either
// way the writer holds a lock on it for as long as it has the name, and the
// cleanup of other writers' leftovers removes only what nobody holds.
//
// A link is followed, so the link stays and its target is replaced; a
// target that does not exist yet is made. A chain of links without an end
// is refused (ELOOP). An
// existing target that is no regular file (a device, a pipe) is refused
// (EINVAL) before anything is opened: renaming over it would destroy it for
// everyone, and opening a pipe to write in place would wait for a reader
// that may never come. A write-protected file stays as it is: replacing it
// is refused (EACCES).
//
// The replaced file, when it is large, is let go of on a thread of its own
// after the rename: the file system frees its blocks when the last handle
// closes, which for a 13 MB file on ext4 takes 5-6 ms, a quarter of a save.
// A later replace first waits until that is done, so that it finds the room
// the older file took.
class Dateiersatz {
public:
    explicit Dateiersatz(const std::filesystem::path& datei);
    // Without a successful abschliessen: the temporary file goes, the old file stays.
    ~Dateiersatz();
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;

    // Where to write; nullptr when nothing could be opened (fehler() says why).
    std::FILE* datei() const { return f_; }
    // The errno of the first step that failed; 0 while all went well.
    int fehler() const { return fehler_; }

    // Writes the bytes; false (and fehler() set) when they did not all go out.
    bool schreiben(std::string_view bytes);
    // Flushes, syncs and closes the file, then puts it in the old one's
    // place: 0 on success, else the errno of the first failing step (EIO
    // where the system named none). The temporary file is gone either way.
    int abschliessen();

private:
    void verwerfen();
    int benannt_anlegen(const std::filesystem::path& ordner);
    bool benennen();
    static std::string naechster_name();

    std::filesystem::path ziel_;
    // Empty while the copy has no name.
    std::filesystem::path temp_;
    std::FILE* f_ = nullptr;
    // Holds the lock on the copy until the rename, also after f_ is closed.
    int sperre_ = -1;
    int fehler_ = 0;
};

// Where a write under the name goes: the links at its end followed one by
// one, also to a target that does not exist yet. A chain without an end
// sets err to ELOOP and gives the name itself.
std::filesystem::path verweisziel(const std::filesystem::path& datei, int& err);

// Waits until every older file that a replace let go of is closed, and so
// its room on the disk free again.
void freigaben_abwarten();
// false: an older file is closed only by the next freigaben_abwarten, never
// by a thread of its own; for tests that need a release still pending.
void freigaben_nebenher(bool an);

// false: every replace writes into a named temporary file from the start,
// as on a file system without unnamed files; for tests.
void temporaere_unbenannt(bool an);

// Removes the temporary files that writes of this program left in the folder
// when they were killed before they could clean up: only names of our own
// pattern (".quarnel-<pid>-<n>.tmp"), only plain files of this user, only
// where the process the name gives runs no more here, and only files no
// writer holds locked (a pid of another pid namespace runs nowhere here).
// Dateiersatz does it before it writes into a folder.
void verwaiste_temporaere_entfernen(const std::filesystem::path& ordner);

// The bytes as the file's new contents, by way of Dateiersatz: 0 or the errno.
int datei_ersetzen(const std::filesystem::path& datei, std::string_view bytes);

// Why the file could not be written, as one of our own texts for the common
// causes (no space, no permission, a read-only file system, a missing folder,
// a folder or a device in the file's place, a name too long, a disk error):
// its text id, or 0 when none fits. What the file system shows of the place
// comes first, then the error the system gave; benoetigt (bytes, 0 unknown)
// lets a folder with less room than that count as full, but only for an
// error that was about room or gave no reason.
int schreibfehler_text_id(const std::filesystem::path& datei, int err, std::uintmax_t benoetigt = 0);

// The same as text in Windows-1252 for a message: ours where one fits, else
// the system's own text for err, else our text that writing failed.
std::string schreibfehler_grund(const std::filesystem::path& datei, int err, std::uintmax_t benoetigt = 0);
