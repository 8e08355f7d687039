#pragma once

#include <cstddef>

// Storage for the program's records of megabytes (a tournament, a list of
// systems). A new record writes every one of its pages (its game grids start
// at -1), and a first write to a page is a page fault; on a virtual machine
// each costs tens of microseconds, so a fresh 11.7 MB record took over 100 ms
// to make. Here the storage is aligned to and rounded up to 2 MB and offered
// to the kernel for transparent huge pages, so a record faults in a few
// pages of 2 MB instead of 2,900 of 4 KB. Where the kernel gives no huge
// pages, this is an ordinary allocation. A record given back leaves its
// storage for the next one (two at most), so that records that come and go
// fault nothing in. The rounding beyond a record, and storage kept after
// its delete, are poisoned for AddressSanitizer: an index past the record,
// or a use after the delete, still fails loudly.
//
// Throws std::bad_alloc when the memory cannot be had.
void* grossen_speicher_holen(std::size_t groesse);
// Gives back what grossen_speicher_holen(groesse) returned.
void grossen_speicher_freigeben(void* p, std::size_t groesse) noexcept;
