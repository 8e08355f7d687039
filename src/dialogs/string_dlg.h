#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <string_view>

class QLineEdit;

// The one-line input box: a prompt, an edit with the initial text selected,
// OK and (unless it is left out) Cancel. Caption "Quarnel".
class StringDlg : public QDialog {
    Q_OBJECT
public:
    // Texts are Windows-1252 bytes, each cut to 255 characters.
    StringDlg(std::string_view prompt, std::string_view anfangstext, int ohne_abbrechen,
              QWidget* eltern = nullptr);

    // The entered text after OK (at most 255 characters); empty before.
    const char* ergebnis() const { return ergebnis_.data(); }

    void accept() override;
    void reject() override;

private:
    std::array<char, 256> prompt_{};
    std::array<char, 256> anfangstext_{};
    std::array<char, 256> ergebnis_{};
    int ohne_abbrechen_ = 0;
};

// Shows the input box modally. After OK the entered text goes into ergebnis
// (a buffer of 256 bytes) and the result is 1; otherwise 0 and the buffer
// stays as it was.
int text_abfragen(std::string_view prompt, std::string_view anfangstext, int ohne_abbrechen, char* ergebnis,
                  QWidget* eltern = nullptr);
