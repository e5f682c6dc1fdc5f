// The hook's answer to kListQuery (dialog_hook.h): a drop-down list's field and rows.
#pragma once

#include <windows.h>

// Sends mailbox the field and, while it is open, the rows of the dialog's list with the
// item identifier `item`; nothing when the dialog has no such list.
void SendListRows(HWND dialog, HWND mailbox, int item);
