// Where the process looks for the DLLs it loads after its start.
#pragma once

// From now on DLLs are loaded from the system folder only, never from the program's own
// folder or the current one: a program unpacked into a downloads folder must not load a
// DLL that happens to lie beside it there. Called first thing by both programs. The DLLs
// the program imports are loaded before it runs and are all the system's own (known DLLs,
// and the common controls through the manifest). Outside Windows it does nothing.
void RestrictDllSearchToSystem();
