/*
 * Checks what pausing does to a level, its sound and its controls, using the level with no story
 * from FrameFixture. The constructor opens level 8 and keeps the gain of its music as the measure
 * for later. Since musicGain fails the test when no tune is playing, a gain of 0 means that the
 * tune runs on unheard, not that it has stopped.
 */
#include "FrameFixture.h"

namespace duskmoor {
namespace {

class Pause : public FrameFixture {
 protected:
  Pause() {
    player.openLevel(8);
    usualGain = musicGain();
  }

  double usualGain = 0;
};

TEST_F(Pause, CoversTheLevelInSilenceUntilTheButtonOrTheBackKeyResumes) {
  // Taken before the pause, because the button has no free spot once the pause screen covers it.
  const Point toggle = player.spot("soundBn");
  for (const bool byKey : {false, true, false}) {
    player.tap("btnPause");
    EXPECT_TRUE(player.state().Paused);
    EXPECT_EQ(musicGain(), 0);
    player.tap(toggle);
    EXPECT_FALSE(player.state().musicOff);
    // The tap on the covered sound button must not reach the level, whose last press is still the
    // one that paused it.
    EXPECT_EQ(level().presses.back(), "btnPause");

    if (byKey) {
      player.back();
    } else {
      player.hover("btnPlay");
      player.tick();
      EXPECT_EQ(player.clip("btnPlay").parent()->child("bigHand").position(), player.stage().pointer());
      player.tap("btnPlay");
    }
    EXPECT_FALSE(player.state().Paused);
    // The back key is used up by closing the pause screen and does not also leave the level.
    EXPECT_FALSE(player.state()._back1);
    EXPECT_EQ(player.find("btnPlay"), nullptr);
    EXPECT_EQ(musicGain(), usualGain);
  }
}

TEST_F(Pause, LeavingTheApplicationPausesALevelAndComingBackDoesNotResumeIt) {
  player.deactivate();
  player.activate();
  EXPECT_TRUE(player.state().Paused);
  EXPECT_EQ(musicGain(), 0);

  player.tap("btnPlay");
  EXPECT_EQ(musicGain(), usualGain);
  EXPECT_TRUE(player.canPress("btnPause"));
}

TEST_F(Pause, EachPauseRedrawsTheLevelThatPlaysOnBeneath) {
  player.tap("btnPause");
  Clip& screen = *player.clip("btnPlay").parent();
  // Holding the old picture keeps its memory in use, so the new one cannot get the same address
  // and pass for it.
  const std::shared_ptr<Clip> first = screen.children().front();
  const std::size_t layers = screen.children().size();
  player.tick(20);
  player.deactivate();
  EXPECT_NE(screen.children().front(), first);
  // The new picture replaces the old one instead of piling up on it.
  EXPECT_EQ(screen.children().size(), layers);
}

TEST_F(Pause, OnlySilencesALevelUpPanelOrAScreen) {
  const auto expectOnlySilence = [&] {
    const double before = musicGain();
    player.deactivate();
    EXPECT_FALSE(player.state().Paused);
    EXPECT_EQ(musicGain(), 0);
    player.activate();
    EXPECT_EQ(musicGain(), before);
  };
  player.state().isLevelUp = true;
  expectOnlySilence();

  player.back();
  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_TRUE(player.state()._back1);
  EXPECT_FALSE(player.state().isLevelUp);
  expectOnlySilence();
}

TEST_F(Pause, MusicSwitchedOffStaysOffAndComesBackSoftly) {
  player.tap("soundBn");
  player.tap("btnPause");
  player.tap("btnPlay");
  player.back();
  EXPECT_EQ(musicGain(), 0);

  player.openLevel(8);
  EXPECT_EQ(player.clip("soundBn").currentFrame(), 2);
  player.tap("soundBn");
  // The music comes back at half its gain, and only the next pause and return bring it to the full
  // one.
  EXPECT_DOUBLE_EQ(musicGain(), usualGain / 2);
  player.tap("btnPause");
  player.tap("btnPlay");
  EXPECT_EQ(musicGain(), usualGain);
}

TEST_F(Pause, EffectsSwitchedOffStayOffAndComeBackLoud) {
  // Throws if the sound is not playing, so a gain of 0 means muted, not stopped.
  const auto fireGain = [&] { return player.playing().at("FireSound"); };
  player.tap("soundBnEffects");
  player.back();
  EXPECT_EQ(fireGain(), 0);
  EXPECT_GT(musicGain(), 0);

  player.tap("soundBnEffects");
  const double loud = fireGain();
  EXPECT_GT(loud, 0);
  player.activate();
  EXPECT_DOUBLE_EQ(fireGain(), loud * 0.8);
}

}  // namespace
}  // namespace duskmoor
