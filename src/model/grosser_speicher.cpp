#include "model/grosser_speicher.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARNEL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARNEL_ASAN 1
#endif
#if defined(QUARNEL_ASAN)
#include <sanitizer/asan_interface.h>
#define QUARNEL_VERGIFTEN(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QUARNEL_ENTGIFTEN(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QUARNEL_VERGIFTEN(p, n) static_cast<void>(0)
#define QUARNEL_ENTGIFTEN(p, n) static_cast<void>(0)
#endif

namespace {

constexpr std::size_t GROSSE_SEITE = std::size_t{2} << 20;

// The record's size in whole large pages.
std::size_t aufgerundet(std::size_t groesse) noexcept
{
    return (groesse + GROSSE_SEITE - 1) / GROSSE_SEITE * GROSSE_SEITE;
}

// Storage given back is kept for the next record, up to two blocks, as the
// C library's heap kept a freed record's pages at its top: records come and
// go all the time (a dialog's copy, each opened file), and a block handed to
// the library would be given back to the kernel and faulted in anew. Kept
// blocks are poisoned: a record used after its delete still fails loudly.
struct Vorrat {
    std::mutex sperre;
    struct Block {
        void* p = nullptr;
        std::size_t ganz = 0;
    };
    std::array<Block, 2> bloecke{};
};

// Never destroyed: records of static lifetime are given back at exit after
// any static of this file would have been.
Vorrat& vorrat()
{
    static Vorrat* v = new Vorrat;
    return *v;
}

} // namespace

void* grossen_speicher_holen(std::size_t groesse)
{
    if (groesse > static_cast<std::size_t>(-1) - GROSSE_SEITE) throw std::bad_alloc();
    const std::size_t ganz = aufgerundet(groesse);
    void* p = nullptr;
    {
        Vorrat& v = vorrat();
        const std::lock_guard<std::mutex> sperre(v.sperre);
        for (Vorrat::Block& b : v.bloecke) {
            if (b.p == nullptr || b.ganz != ganz) continue;
            p = b.p;
            b = {};
            break;
        }
    }
    if (p == nullptr) {
        p = ::operator new(ganz, std::align_val_t{GROSSE_SEITE});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only a wish: refused (an older kernel, huge pages switched off),
        // the storage works with small pages as any other.
        static_cast<void>(::madvise(p, ganz, MADV_HUGEPAGE));
#endif
    }
    QUARNEL_ENTGIFTEN(p, groesse);
    QUARNEL_VERGIFTEN(static_cast<char*>(p) + groesse, ganz - groesse);
    return p;
}

void grossen_speicher_freigeben(void* p, std::size_t groesse) noexcept
{
    if (p == nullptr) return;
    const std::size_t ganz = aufgerundet(groesse);
    {
        Vorrat& v = vorrat();
        const std::lock_guard<std::mutex> sperre(v.sperre);
        for (Vorrat::Block& b : v.bloecke) {
            if (b.p != nullptr) continue;
            QUARNEL_VERGIFTEN(p, ganz);
            b = {p, ganz};
            return;
        }
    }
    QUARNEL_ENTGIFTEN(p, ganz);
    ::operator delete(p, std::align_val_t{GROSSE_SEITE});
}
