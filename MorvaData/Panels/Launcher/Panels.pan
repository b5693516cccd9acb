MorvaData\Panels\Launcher\LAUNCHER_Main.pan
MorvaData\Panels\Launcher\LAUNCHER_Settings.pan
MorvaData\Panels\Launcher\LAUNCHER_Mods.pan
MorvaData\Panels\Launcher\LAUNCHER_Dlc.pan
MorvaData\Panels\Launcher\LAUNCHER_Language.pan
