// The background-music player control: the game starts the platform's player program
// "vnmusic.exe" and drives its window, found by its title, with WM_COPYDATA commands:
//   play: dwData 0x10001 (play flag set) or 1; data = u32 owner window, the path and its NUL;
//   stop: dwData 0x80000; data = u32 owner window.
// Commands go only to a window of the process this program started.
#pragma once

#include <windows.h>

#define MUSIC_CMD_PLAY_LOOP 0x10001u
#define MUSIC_CMD_PLAY 1u
#define MUSIC_CMD_STOP 0x80000u
#define MUSIC_MAX_PATH 255   // characters of a path the play record holds
#define MUSIC_READY_MS 3000  // how long a start waits for the player's window

// Stores the owner and the player's path (folder + "\vnmusic.exe") and starts the player by
// that full path, shown normally, with "/owner <handle>" (the player ends with that window).
// Returns once the player's window is found, or after MUSIC_READY_MS. FALSE when the path is
// too long or the start failed.
BOOL StartMusicPlayer(LPCSTR folder, HWND owner);
// Sends the play command; without a player window it only starts the player again (when the
// started player is no longer running) and sends nothing. Without an owner (before the start
// or after CloseMusic) and for a path longer than MUSIC_MAX_PATH nothing happens. FALSE when
// nothing was sent.
BOOL PlayMusic(LPCSTR path, BOOL play);
// The stop command's result; 0 when there is no player window.
LRESULT StopMusic();
// StopMusic, then the window and the owner are forgotten.
void CloseMusic();

// The first top-level window of process `pid` whose title begins with "VnMusic" (case
// counts; titles read up to 256 characters), or NULL.
HWND FindMusicWindow(DWORD pid);
// The process id of the started player, 0 when none was started.
DWORD MusicPlayerProcessId();
