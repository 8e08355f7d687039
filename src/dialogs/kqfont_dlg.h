#pragma once

#include "dialogs/kqfont_dlg_regeln.h"
#include "model/font_parameter.h"

#include <QDialog>

#include <functional>
#include <vector>

// "Programmeinstellungen": the font sizes and faces for screen and print,
// the character set and the two warning levels of the countdown clock, on a
// copy of the settings.
class CKqFontDlg : public QDialog {
    Q_OBJECT
public:
    CKqFontDlg(const FontParameter& fp, QWidget* eltern = nullptr);

    const FontParameter& kopie() const { return fp_; }
    // OK: the size rules; a failing one shows its message and the dialog
    // stays open.
    void accept() override;

    // The font families the face lists offer; tests put a fixed list in
    // place of the system's. Returns the source before; null: the system's.
    using Familienquelle = std::function<std::vector<Schriftfamilie>()>;
    static Familienquelle familienquelle_setzen(Familienquelle q);

private:
    void werte_zeigen();
    void grundeinstellungen();

    FontParameter fp_;
    std::vector<Schriftfamilie> familien_;
};

// Edits *fp: 1 after OK with the copy written back, else 0 and *fp
// untouched. The caller saves.
int CKqFontDlg_ausfuehren(FontParameter* fp, QWidget* eltern = nullptr);
