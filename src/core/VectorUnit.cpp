#include "core/VectorUnit.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>

namespace quobix {

namespace {
__attribute__((target("avx"))) void clearUpperHalves() { _mm256_zeroupper(); }
// Asked once: the instruction exists only where the processor has the registers.
const bool hasWideRegisters = __builtin_cpu_supports("avx");
}  // namespace

void SettleVectorUnit() {
    if (hasWideRegisters) clearUpperHalves();
}

}  // namespace quobix

#else

namespace quobix {

void SettleVectorUnit() {}

}  // namespace quobix

#endif
