#pragma once
// Small interface behaviours of the run and home screens.
#include <string>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace tarnwick {

// The sound button: pauses and resumes all audio, remembered in the profile. Its flag follows the
// one audio switch, so two sound buttons (home and settings) never disagree.
class Test_ChangeSound : public IControllerExtension {
  public:
    bool music = true;
    std::string openMusic = "ui/sound_on";
    std::string closeMusic = "ui/sound_off";
    void Start() override;
    void Press();

  private:
    void ShowPicture(const std::string& address);
};

// The home screen's continue button: shown only while there is an unfinished run to go on with.
class Test_ContinueButton : public IControllerExtension {
  public:
    void Start() override;

  private:
    void Follow(bool shown);
};

// "{label}难度{difficulty}" at every run and battle start.
class Test_Level : public IControllerExtension {
  public:
    void Start() override;
    void Show();
};

// Hidden once the tables are loaded when the player has never watched an advert to the end.
class Test_ParentButton : public IControllerExtension {
  public:
    void Start() override;
};

// Shifts its node below the phone's notch while screen adaptation is on.
class Test_ShowOutProgressBar : public IControllerExtension {
  public:
    float move = 80;
    // For a node whose anchored position a slide drives (the run's top bar): the shift goes into
    // the local offset, which the slide leaves alone.
    bool shiftOffset = false;
    void Start() override;

  private:
    void Shift(float dy);
};

// Turns the pages of a book animation.
class Text_Change : public IControllerExtension {
  public:
    engine::Animator* book = nullptr;
    void NextPage(bool next);
};

class Text_SwipePanel : public IControllerExtension {
  public:
    void MovePanel();
};

// A button that opens the pop-up of another panel.
class test_OpenWinWindow : public IControllerExtension {
  public:
    engine::Weak<engine::Node> window;
    void Start() override;
    void Open();
};

}  // namespace tarnwick
