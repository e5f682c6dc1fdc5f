@REM Ruvo－並列寸法線の作図（範囲選択した図形から）
@echo off
GOTO EXE
REM #jww
REM #cd
REM #h1
REM #hc 寸法を取る図形を範囲選択して下さい
REM #g1
REM #zz
REM #1 寸法線の位置（高さ点）を指示して下さい  (L)free (R)Read
REM #e
:EXE
if not exist "%~dp0ruvodim.exe" goto MISSING
"%~dp0ruvodim.exe"
goto END
:MISSING
echo ruvodim.exe がこのバッチファイルと同じフォルダに見つかりません。
echo フォルダの名前に %% が入っていると、このように見つけられません。
echo %% を含まない名前のフォルダに置いて下さい（readme.txt の「制限」）。
pause
:END
