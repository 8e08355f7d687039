#pragma once

// Every engine operation returns KEIN_FEHLER on success, otherwise the id of
// the string-table text that explains the failure (see text_ids.def).
inline constexpr int KEIN_FEHLER = -1;
