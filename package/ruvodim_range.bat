REM Ruvo－並列寸法線の作図（範囲選択した図形から）
REM #jww
REM #cd
REM #hc 寸法を取る図形を範囲選択して下さい
REM #h1
REM #g1
REM #zz
REM #1 寸法線の位置（高さ点）を指示して下さい  (L)free (R)Read
REM #e
@echo off
"%~dp0ruvodim.exe"
