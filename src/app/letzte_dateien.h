#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// The recently used files, kept from run to run by the toolkit's settings
// object in its file. That object reads the file whenever it syncs and
// writes by renaming a new file over whatever a link names: a named pipe in
// the file's place would make it wait for a writer, a device would be read
// for ever or replaced by a plain file for everyone. So the file is used only
// while it is a regular file or missing (a link to nothing included: the
// toolkit then makes its target a regular file), looked at before it is first
// read and again before every write. Otherwise the list is kept in memory for
// the rest of the session and the file is never touched again.
class LetzteDateien {
public:
    // The list in the given settings object (a test's own file), or, without
    // one, in the program's settings file (qt_einstellungsdatei).
    explicit LetzteDateien(std::unique_ptr<QSettings> einstellungen = {});
    ~LetzteDateien();
    LetzteDateien(const LetzteDateien&) = delete;
    LetzteDateien& operator=(const LetzteDateien&) = delete;

    QStringList liste() const;
    void setzen(const QStringList& liste);

private:
    std::unique_ptr<QSettings> einstellungen_;
    QStringList speicher_;
};
