/*
 * Polls Escape's current state; the mask drops GetAsyncKeyState's low bit, an earlier press.
 */
#include <windows.h>

bool SystemEscapeKeyDown() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }
