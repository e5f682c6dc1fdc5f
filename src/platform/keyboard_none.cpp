// No keyboard to poll outside Windows: the Escape key is never down.
bool SystemEscapeKeyDown() { return false; }
