#pragma once

// The child process of the save that is killed: started ahead, it waits
// for a line on its standard input (and ends at its end); then it opens the
// tournament file and saves it again and again, each time with another name for its first
// team ("Runde <n>"), and says on its standard output when each save
// begins ("speichere <n>") and when it is done ("gespeichert <n>"). Never
// returns.
[[noreturn]] void speicherkind(const char* pfad);
