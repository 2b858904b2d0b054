#pragma once

// Symbols of the Lumbra shared library that other programs may use.
#if defined(LUMBRA_BUILDING)
#define LUMBRA_EXPORT __attribute__((visibility("default")))
#else
#define LUMBRA_EXPORT
#endif
