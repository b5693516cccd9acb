@echo off
rem Puts the baked cube in place (%1) and clears the editor's cache.
if "%~1"=="" exit /b 1
if not exist "EditorCache\CubemapComposit_mipped.dds" exit /b 2
copy /y "EditorCache\CubemapComposit_mipped.dds" "%~1" >nul
if errorlevel 1 exit /b 3
del /q "EditorCache\*.png" "EditorCache\CubemapComposit.dds" "EditorCache\CubemapComposit_mipped.dds" >nul 2>nul
exit /b 0
