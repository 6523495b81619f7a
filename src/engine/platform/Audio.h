#pragma once

namespace engine::audio {

// The sound output as one switch: everything that plays can be paused and resumed together.
// The device is opened on first use; a machine without one plays nothing and carries on, and the
// switch still remembers its state, so what starts later starts paused.
bool DeviceOpen();
void PauseAll();
void ResumeAll();
bool Paused();
// Closes the device (at exit, or between tests); the switch goes back to playing.
void Shutdown();

}  // namespace engine::audio
