// A dialog that is no window: it keeps the values the controller writes, answers with them,
// and records every call in order, so tests can check what the controller did and when.
#pragma once

#include <string>
#include <vector>

#include "app/dialog_view.h"
#include "util/utf.h"

struct ShownMessage {
  std::u16string text;
  std::u16string caption;
  MessageIcon icon;
};

class FakeDialogView final : public DialogView {
 public:
  void SetStatusText(std::u16string_view text) override {
    status_texts.emplace_back(text);
    calls.push_back("status " + Utf16ToUtf8(text));
  }
  void SetTextTypeItems(const std::vector<std::u16string>& items) override {
    text_type_items = items;
    values.ComboBox3 = -1;  // a rebuilt list has no selection
    calls.push_back("items");
  }
  DialogValues ReadValues() const override { return values; }
  void WriteValues(const DialogValues& written) override {
    values = written;
    calls.push_back("values");
  }
  WindowPosition Position() const override { return position; }
  void MoveTo(WindowPosition to) override {
    position = to;
    calls.push_back("move " + std::to_string(to.left) + " " + std::to_string(to.top));
  }
  void Close() override {
    ++close_requests;
    calls.push_back("close");
  }
  void ShowMessage(std::u16string_view text, std::u16string_view caption, MessageIcon icon) override {
    messages.push_back({std::u16string(text), std::u16string(caption), icon});
    calls.push_back("message " + Utf16ToUtf8(text));
  }
  void FocusControl(ControlId control) override {
    focused.push_back(control);
    calls.push_back("focus " + Utf16ToUtf8(ControlName(control)));
  }
  void SetPointKindsEnabled(bool enabled) override {
    point_kinds_enabled = enabled;
    calls.push_back(enabled ? "point kinds on" : "point kinds off");
  }

  DialogValues values;  // what the controls show, the form's defaults at first
  WindowPosition position{-1, -1};
  std::vector<std::u16string> text_type_items;
  std::vector<std::u16string> status_texts;
  std::vector<ShownMessage> messages;
  std::vector<ControlId> focused;
  int close_requests = 0;
  bool point_kinds_enabled = true;
  std::vector<std::string> calls;
};
