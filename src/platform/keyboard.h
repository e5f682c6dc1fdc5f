// The keyboard as the echo of entities polls it.
#pragma once

// True when the Escape key is down at the moment of the call (Windows: the most
// significant bit of GetAsyncKeyState(VK_ESCAPE)). Elsewhere never down.
bool EscapeKeyDown();
