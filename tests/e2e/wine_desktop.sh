# Sourced by the end-to-end tests and by scripts/demo --gui. use_wine_desktop PREFIX makes
# Wine run in a prefix of its own (made once, about 15 s, then reused) whose programs all
# share one virtual desktop: Wine draws the title bars, close box included, and a program
# such as e2e-probe.exe sees the dialog's windows. It starts a wineserver that stays for
# a minute after the last program; `wineserver -k` ends it at once.
use_wine_desktop() {
  export WINEPREFIX=$1
  export LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/.ruvodim-desktop" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 180 wineboot -i >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    timeout 60 wineserver -w
    touch "$WINEPREFIX/.ruvodim-desktop"
  fi
  wineserver -p 60
}
