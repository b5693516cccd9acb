#pragma once
// Play-through checks of the city's longer life: the music list's channels and the HUD
// notices.

class PlayThrough;

// On the main menu the music list plays the menu's channel.
void CheckMenuMusicPlays(PlayThrough& play);

// In a running town, some days in: the music list has switched to the game's channel
// (the log shows the menu's tune first, then the game's channel resumed), and the HUD's
// notice list holds a notice the town's state gave (the first day gives none).
void CheckGameMusicAndNotices(PlayThrough& play);
