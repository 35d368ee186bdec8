#pragma once
// Turning one warning of one compiler off around one statement, for a false
// positive of that compiler; every use says why next to it. Other compilers
// see nothing, so they do not warn of a warning they do not know.

#define TESSALY_PRAGMA(text) _Pragma(#text)

#if defined(__GNUC__) && !defined(__clang__)
#define TESSALY_GCC_WARNING_OFF(name) \
    TESSALY_PRAGMA(GCC diagnostic push) TESSALY_PRAGMA(GCC diagnostic ignored name)
#define TESSALY_GCC_WARNING_ON TESSALY_PRAGMA(GCC diagnostic pop)
#else
#define TESSALY_GCC_WARNING_OFF(name)
#define TESSALY_GCC_WARNING_ON
#endif
