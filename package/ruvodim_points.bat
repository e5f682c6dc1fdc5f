REM Ruvo－並列寸法線の作図（指示した点から）
REM #jww
REM #cd
REM #1 寸法線の位置（高さ点）を指示して下さい  (L)free (R)Read
REM #2 寸法を取る最初の点を指示して下さい  (L)free (R)Read
REM #3# 寸法を取る次の点を指示して下さい（指示を終えると作図）  (L)free (R)Read
REM #e
@echo off
"%~dp0ruvodim.exe" 1
