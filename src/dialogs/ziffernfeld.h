#pragma once

class QLineEdit;
class QWidget;

// An edit that takes digits only, as control id.
QLineEdit* ziffernfeld(QWidget* eltern, int id);
