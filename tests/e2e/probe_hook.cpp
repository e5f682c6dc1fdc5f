/*
 * Gets answers from inside the dialog's own thread. AskDialogThread hooks that thread with the
 * library's procedure, posts a registered query carrying a mailbox window, and waits on the
 * mailbox. An answer comes either as a posted message, which the caller's callback examines, or as
 * WM_COPYDATA text, which MailboxProcedure stores through text_received. That pointer and
 * text_awaited are shared state, so only one text query can run at a time.
 */
#include "probe_hook.h"

#include <vector>

#include "dialog_hook.h"
#include "probe_controls.h"

namespace {

// The hook library lies beside the probe.
std::wstring HookLibraryPath() {
  wchar_t buffer[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path(buffer, length);
  // Without a separator npos + 1 wraps to 0 and the whole path goes, leaving the bare library
  // name.
  path.erase(path.find_last_of(L"\\/") + 1);
  return path + L"e2e-dialog-hook.dll";
}

// Where the mailbox puts the text sent to it with WM_COPYDATA of the kind awaited.
std::wstring* text_received = nullptr;
unsigned long text_awaited = 0;

LRESULT CALLBACK MailboxProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA && text_received != nullptr) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (data->dwData == text_awaited) {
      // The sender's memory is valid only while this message is handled, hence the copy; cbData
      // counts bytes, so 10 bytes are 5 characters.
      text_received->assign(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
      return TRUE;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Hooks the dialog's thread, posts `query` to the dialog with a window of ours for the
// answer, and hands each message that comes to that window to `answered` until it says
// the answer is in (true) or five seconds have passed (false).
template <class Answered>
bool AskDialogThread(HWND dialog, const wchar_t* query, LPARAM argument, Answered answered) {
  HMODULE library = LoadLibraryW(HookLibraryPath().c_str());
  if (library == nullptr) return false;
  const auto procedure = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, kDialogHookProc)));
  HHOOK hook = procedure == nullptr
                   ? nullptr
                   : SetWindowsHookExW(WH_GETMESSAGE, procedure, library, GetWindowThreadProcessId(dialog, nullptr));
  bool done = false;
  if (hook != nullptr) {
    WNDCLASSW mailbox_class{};
    mailbox_class.lpfnWndProc = MailboxProcedure;
    mailbox_class.hInstance = GetModuleHandleW(nullptr);
    mailbox_class.lpszClassName = L"RuvodimE2eMailbox";
    // From the second query on the class already exists and this call fails; the first
    // registration goes on serving, so the result is ignored.
    RegisterClassW(&mailbox_class);
    HWND mailbox = CreateWindowExW(0, mailbox_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   mailbox_class.hInstance, nullptr);
    // Posted, not sent: a WH_GETMESSAGE hook runs when the thread takes a message from its queue.
    // Registering the same string gives the same message number in every process.
    PostMessageW(dialog, RegisterWindowMessageW(query), reinterpret_cast<WPARAM>(mailbox), argument);
    for (int waited = 0; waited < 5000 && !done; waited += 20) {
      MSG message{};
      while (!done && PeekMessageW(&message, mailbox, 0, 0, PM_REMOVE)) done = answered(message);
      // Callbacks have to accept this empty MSG; its message 0 matches no registered reply, as
      // those start at 0xC000.
      if (!done) done = answered(MSG{});  // a sent message may have brought the answer
      if (!done) Sleep(20);
    }
    DestroyWindow(mailbox);
    // The hook goes before the library that holds its procedure.
    UnhookWindowsHookEx(hook);
  }
  FreeLibrary(library);
  return done;
}

// The text the dialog's thread sends back for `query`, or nullopt.
std::optional<std::wstring> TextFromDialogThread(HWND dialog, const wchar_t* query, LPARAM argument,
                                                 unsigned long kind) {
  std::wstring received;
  text_received = &received;
  text_awaited = kind;
  // An empty text counts as no answer and lets the time run out.
  const bool answered = AskDialogThread(dialog, query, argument, [&](const MSG&) { return !received.empty(); });
  // received is about to go out of scope, and a later WM_COPYDATA must not be written into it.
  text_received = nullptr;
  if (!answered) return std::nullopt;
  return received;
}

// The name of a child window in the layout.
std::wstring LayoutName(const std::wstring& kind, int item, const std::wstring& text) {
  if (kind == L"memo") return L"Memo1";
  if (item == kStatusItem) return L"LabelM";
  if (kind == L"radio") {
    const int index = (item - kFirstRadioItem) % kRadioGroupStride;
    // 2012 becomes RadioGroup2.2, the third button of the second group.
    return ItemName(item) + L"." + std::to_wstring(index);
  }
  if (item == -1) return text;
  return ItemName(item);
}

// KIND|ITEM|TEXT|REST as the hook sends it, as NAME|KIND|REST.
std::wstring NamedLine(const std::wstring& line) {
  const std::size_t kind_end = line.find(L'|');
  const std::size_t item_end = line.find(L'|', kind_end + 1);
  const std::size_t text_end = line.find(L'|', item_end + 1);
  if (kind_end == std::wstring::npos || item_end == std::wstring::npos || text_end == std::wstring::npos) return line;
  const std::wstring kind = line.substr(0, kind_end);
  const int item = _wtoi(line.substr(kind_end + 1, item_end - kind_end - 1).c_str());
  const std::wstring text = line.substr(item_end + 1, text_end - item_end - 1);
  // substr keeps the bar at text_end, so radio|2012|Red|5|6 becomes RadioGroup2.2|radio|5|6.
  return LayoutName(kind, item, text) + L"|" + kind + line.substr(text_end);
}

}  // namespace

std::optional<std::wstring> InputMethodOfFocus(HWND dialog, bool switch_on) {
  const UINT reply = RegisterWindowMessageW(kImeReply);
  std::optional<std::wstring> answer;
  // The reply has to be posted: a sent one would reach only MailboxProcedure, never this callback.
  // On a timeout answer stays empty.
  AskDialogThread(dialog, kImeQuery, switch_on ? 1 : 0, [&](const MSG& message) {
    if (message.message != reply) return false;
    const wchar_t* state = message.wParam == kImeOpen ? L"open" : message.wParam == kImeClosed ? L"closed" : L"off";
    answer = ItemName(static_cast<int>(message.lParam)) + L" " + state;
    return true;
  });
  return answer;
}

std::optional<std::wstring> DialogLayout(HWND dialog) {
  const std::optional<std::wstring> layout = TextFromDialogThread(dialog, kLayoutQuery, 0, kLayoutData);
  if (!layout) return std::nullopt;
  const std::wstring& received = *layout;
  std::wstring named;
  for (std::size_t start = 0; start < received.size();) {
    std::size_t end = received.find(L'\n', start);
    if (end == std::wstring::npos) end = received.size();
    named += NamedLine(received.substr(start, end - start)) + L"\n";
    start = end + 1;
  }
  return named;
}

bool ChangeDpi(HWND dialog, int dpi) {
  const UINT reply = RegisterWindowMessageW(kDpiReply);
  return AskDialogThread(dialog, kDpiQuery, dpi, [&](const MSG& message) { return message.message == reply; });
}

std::optional<std::wstring> ListRows(HWND dialog, int item) {
  return TextFromDialogThread(dialog, kListQuery, item, kListData);
}
