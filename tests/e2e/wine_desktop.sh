# Sourced by the end-to-end tests and by scripts/demo --gui. use_wine_desktop PREFIX [DPI]
# makes Wine run in a prefix of its own (made once, about 15 s, then reused) whose programs
# all share one virtual desktop: Wine draws the title bars, close box included, and a
# program such as e2e-probe.exe sees the dialog's windows. The screen has the DPI given
# (LogPixels, 96 unless said), and the desktop is 1024 x 768 pixels at 96 DPI and as much
# larger as the DPI is; changing them restarts Wine's server. It starts a wineserver that
# stays for a minute after the last program; `wineserver -k` ends it at once.
use_wine_desktop() {
  export WINEPREFIX=$1
  export LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  local dpi=${2:-96}
  if [ ! -f "$WINEPREFIX/.ruvodim-desktop" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 180 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    timeout 60 wineserver -w
    echo 0 > "$WINEPREFIX/.ruvodim-dpi"
    touch "$WINEPREFIX/.ruvodim-desktop"
  fi
  if [ "$(cat "$WINEPREFIX/.ruvodim-dpi" 2>/dev/null)" != "$dpi" ]; then
    wineserver -k 2>/dev/null || true
    local settings=$WINEPREFIX/.ruvodim-dpi.reg
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
      '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf '%08x' "$dpi")" '' \
      '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' \
      "\"Default\"=\"$((1024 * dpi / 96))x$((768 * dpi / 96))\"" > "$settings"
    timeout 60 wine regedit /S "Z:${settings//\//\\}" >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
    echo "$dpi" > "$WINEPREFIX/.ruvodim-dpi"
  fi
  wineserver -p 60
}
