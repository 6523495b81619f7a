#pragma once

namespace engine::audio {

// The sound output as one switch: everything that plays can be paused and resumed together.
// The device is opened on first use; a machine without one plays nothing and carries on, and the
// switch still remembers its state, so what starts later starts paused.
bool DeviceOpen();
void PauseAll();
void ResumeAll();
bool Paused();
// Closes the device (at exit, or between tests); the switch goes back to playing and the device
// back to not allowed.
void Shutdown();

// Only a player in front of the game needs a device: headless runs, the autopilot and tests that
// do not ask for one never open it. Until allowed, DeviceOpen() is false and tries nothing.
void AllowDevice(bool allowed);
bool DeviceAllowed();
// Counts the openings of the device; what was loaded for an earlier opening is stale.
unsigned DeviceGeneration();

}  // namespace engine::audio
