#include "model/grosser_speicher.h"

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
#endif

namespace {

constexpr std::size_t GROSSE_SEITE = std::size_t{2} << 20;

std::size_t gerundet(std::size_t groesse)
{
    if (groesse > static_cast<std::size_t>(-1) - GROSSE_SEITE) throw std::bad_alloc();
    return (groesse + GROSSE_SEITE - 1) / GROSSE_SEITE * GROSSE_SEITE;
}

} // namespace

void* grossen_speicher_holen(std::size_t groesse)
{
    const std::size_t ganz = gerundet(groesse);
    void* p = ::operator new(ganz, std::align_val_t{GROSSE_SEITE});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a wish: refused (an older kernel, huge pages switched off), the
    // storage works with small pages as any other.
    static_cast<void>(::madvise(p, ganz, MADV_HUGEPAGE));
#endif
#if defined(QUARNEL_ASAN)
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(p) + groesse, ganz - groesse);
#endif
    return p;
}

void grossen_speicher_freigeben(void* p, std::size_t groesse) noexcept
{
    if (p == nullptr) return;
    const std::size_t ganz = (groesse + GROSSE_SEITE - 1) / GROSSE_SEITE * GROSSE_SEITE;
#if defined(QUARNEL_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(p) + groesse, ganz - groesse);
#endif
    ::operator delete(p, ganz, std::align_val_t{GROSSE_SEITE});
}
