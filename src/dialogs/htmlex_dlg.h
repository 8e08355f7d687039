#pragma once

#include "exchange/html_export_optionen.h"

#include <QDialog>

struct Turnier;

// "Export als HTML-Datei": the rounds and the parts of the page, on a copy
// of the options. The tournament is only read.
class htmlex_dlg : public QDialog {
    Q_OBJECT
public:
    htmlex_dlg(const HtmlExportOptionen& o, QWidget* eltern, const Turnier& t);

    const HtmlExportOptionen& kopie() const { return optionen_; }
    // OK: the check boxes, then the round range (41726 keeps the dialog open).
    void accept() override;

private:
    const Turnier* turnier_;
    HtmlExportOptionen optionen_;
};

// 1 after OK with the options written to *o, else 0 and *o untouched.
int htmlex_dlg_ausfuehren(const Turnier& t, HtmlExportOptionen* o, QWidget* eltern = nullptr);
