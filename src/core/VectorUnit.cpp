#include "core/VectorUnit.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>

namespace quobix {

namespace {

__attribute__((target("avx"))) void clearUpperHalves() { _mm256_zeroupper(); }

// Asked once, at the first settle: the instruction exists only where the
// processor has the registers. The processor's description is filled in
// first, since the first settle may come before the runtime's own start-up
// code has done so.
bool hasWideRegisters() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

}  // namespace

void SettleVectorUnit() {
    if (hasWideRegisters()) clearUpperHalves();
}

}  // namespace quobix

#else

namespace quobix {

void SettleVectorUnit() {}

}  // namespace quobix

#endif
