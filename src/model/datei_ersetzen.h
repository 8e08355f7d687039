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
// A link is followed, so the link stays and its target is replaced. An
// existing target that is no regular file (a device, a pipe) cannot be
// replaced by renaming without destroying it: it is written in place.
// A write-protected file stays as it is: replacing it is refused (EACCES).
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

    std::filesystem::path ziel_;
    std::filesystem::path temp_;  // empty when writing in place
    std::FILE* f_ = nullptr;
    int fehler_ = 0;
};

// Removes the temporary files that writes of this program left in the folder
// when they were killed before they could clean up: only names of our own
// pattern (".quarnel-<pid>-<n>.tmp"), only plain files of this user, and only
// where the process the name gives runs no more. Dateiersatz does it before
// it writes into a folder.
void verwaiste_temporaere_entfernen(const std::filesystem::path& ordner);

// The bytes as the file's new contents, by way of Dateiersatz: 0 or the errno.
int datei_ersetzen(const std::filesystem::path& datei, std::string_view bytes);

// Why the file could not be written, as one of our own texts for the common
// causes (no space, no permission, a read-only file system, a missing folder,
// a folder in the file's place, a name too long, a disk error): its text id,
// or 0 when none fits. The file system is asked first, since errno may come
// from a later step than the one that failed; benoetigt (bytes, 0 unknown)
// lets a folder with less room than that count as full.
int schreibfehler_text_id(const std::filesystem::path& datei, int err, std::uintmax_t benoetigt = 0);

// The same as text in Windows-1252 for a message: ours where one fits, else
// the system's own text for err, else our text that writing failed.
std::string schreibfehler_grund(const std::filesystem::path& datei, int err, std::uintmax_t benoetigt = 0);
