#include <gtest/gtest.h>

#include "engine/platform/Audio.h"

namespace engine::audio {
namespace {

class AudioTest : public ::testing::Test {
  protected:
    void TearDown() override { Shutdown(); }
};

TEST_F(AudioTest, PauseAndResumeFlipTheOneSwitch) {
    EXPECT_FALSE(Paused());
    PauseAll();
    EXPECT_TRUE(Paused());
    PauseAll();  // pausing twice is still one pause: one resume undoes it
    ResumeAll();
    EXPECT_FALSE(Paused());
}

TEST_F(AudioTest, TheSwitchHoldsWhetherOrNotADeviceOpened) {
    // The dummy driver of the tests opens; a machine without sound must behave the same.
    const bool open = DeviceOpen();
    PauseAll();
    EXPECT_TRUE(Paused()) << "device open: " << open;
    EXPECT_EQ(DeviceOpen(), open) << "the device is tried once";
    Shutdown();
    EXPECT_FALSE(Paused()) << "a closed device starts playing again";
}

}  // namespace
}  // namespace engine::audio
