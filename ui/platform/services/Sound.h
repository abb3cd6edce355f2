#pragma once

// The program's two sounds.
namespace tallymere::Sound {

// The desktop's log-in sound, played by the sound theme's player in its own process
// (so nothing waits for it); silent where the desktop has no such player.
void PlayStartSound();

// The error beep that goes with the program's error boxes.
void ErrorBeep();

} // namespace tallymere::Sound
