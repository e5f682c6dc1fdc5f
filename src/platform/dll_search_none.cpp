#include "platform/dll_search.h"

// Shared objects are found by the system's own rules; nothing to restrict.
void RestrictDllSearchToSystem() {}
