@REM Ruvo－並列寸法線の作図（指示した点から）
@echo off
GOTO EXE
REM #jww
REM #cd
REM #h0
REM #1 寸法線の位置（高さ点）を指示して下さい  (L)free (R)Read
REM #2 寸法を取る点を指示して下さい（%d点目）  (L)free (R)Read
REM #3 寸法を取る点を指示して下さい（%d点目、4点目からは［点指示終了］で終われます）  (L)free (R)Read
REM #99#
REM #e
:EXE
if not exist "%~dp0ruvodim.exe" goto MISSING
"%~dp0ruvodim.exe" 1
goto END
:MISSING
echo ruvodim.exe がこのバッチファイルと同じフォルダに見つかりません。
echo フォルダの名前に %% が入っていると、このように見つけられません。
echo %% を含まない名前のフォルダに置いて下さい（readme.txt の「制限」）。
pause
:END
