/*
 * Follows the player from screen to screen, by button and by back key, and checks what each change
 * does to sound, score and shared state. The fixture has already started the game, so each test
 * begins on the welcome screen. Most levels are reached through openLevel or by calling the
 * document directly, as the bare level has no story to win or lose. Many checks count the sounds
 * started since the last forgetSounds.
 */
#include "FrameFixture.h"

namespace duskmoor {
namespace {

using ScreenFlow = FrameFixture;

TEST_F(ScreenFlow, TheWelcomeSceneRunsOnItsCues) {
  // Each number counts from the cue before it, as every wait begins where the last one ended: the
  // cues fall on ticks 9, 35, 38, 46 and 68.
  const std::vector<std::pair<SoundId, int>> ticksToCue{
      {SOUND_WDOOR, 9}, {SOUND_APPEARS, 26}, {SOUND_PDOOR, 3}, {SOUND_SHOCK, 8}, {SOUND_PIMSYTALK, 22}};
  for (const auto& cue : ticksToCue) {
    EXPECT_EQ(player.waitUntil("a cue", [&] { return player.heard(cue.first); }), cue.second) << cue.first;
  }
  EXPECT_EQ(player.waitForLabel("pimsy", "normal"), 35);
  EXPECT_FALSE(player.isPlaying(SOUND_PIMSYTALK));

  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(player.waitForLabel("pimsy", "tense"), 109);
    EXPECT_EQ(player.timesStarted(SOUND_TENSED), round);
    EXPECT_EQ(player.waitForLabel("pimsy", "normal"), 54);
  }
}

TEST_F(ScreenFlow, PlayCutsTheSceneShortAndOpensTheHallway) {
  player.tick(20);
  player.stage().pointerDown(player.spot("BtnPlay"));
  // Pressing alone does nothing; the level opens on release.
  EXPECT_EQ(player.screen(), "welcome");
  player.stage().pointerUp(player.spot("BtnPlay"));

  EXPECT_EQ(player.screen(), "level");
  EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  EXPECT_TRUE(player.isPlaying(MUSIC_INGAME7));
  EXPECT_TRUE(player.isPlaying(SOUND_DOOR));
  EXPECT_TRUE(player.isPlaying(SOUND_SELECTION));
  EXPECT_EQ(player.playing().size(), 3U);

  // The scene was left at tick 20, with cues still due at 35, 38, 46 and 68. They would fall
  // within the next 100 ticks, so silence shows that they went with the scene.
  player.forgetSounds();
  player.tick(100);
  EXPECT_TRUE(player.started().empty());
  EXPECT_EQ(level().ticks, 100);
}

TEST_F(ScreenFlow, ThePagesKeepTheMusicAndLeadBackByButtonOrKey) {
  for (const auto& [button, screen] : {std::pair{"BtnInstruction", "instruction"}, {"BtnCredit", "credit"}}) {
    player.tap(button);
    EXPECT_EQ(player.screen(), screen);
    EXPECT_FALSE(player.isPlaying(SOUND_FIRE));
    player.tap("BtnBack");
    EXPECT_EQ(player.screen(), "welcome");
    EXPECT_TRUE(player.isPlaying(SOUND_FIRE));

    player.tap(button);
    player.back();
    EXPECT_EQ(player.screen(), "welcome");
  }
  // Four visits to the pages have not started the music again.
  EXPECT_EQ(std::ranges::count(player.started(), "WelcomeSound"), 1);
  // Pages that are left are removed, not stacked under the welcome screen.
  EXPECT_EQ(player.document().children().size(), 1U);
}

TEST_F(ScreenFlow, EachRoomHasItsPageAndMusicAndLeadsBackToTheHallway) {
  player.tap("BtnPlay");
  int room = firstRoom;
  for (const MusicId music :
       {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4, MUSIC_INGAME5, MUSIC_INGAME6}) {
    // Must be set before the page is made, because the page picks its frame by the current level.
    player.state().currentLevel = room;
    player.document().createTutorial();
    EXPECT_EQ(player.document().children().front()->currentLabel(), "fr_" + std::to_string(room));
    player.tick(120);

    player.forgetSounds();
    player.tap("btnStart");
    EXPECT_EQ(player.screen(), "level");
    EXPECT_TRUE(player.isPlaying(music));
    // Only the click is new: the room's music was already playing on the page.
    EXPECT_EQ(player.started(), std::vector<std::string>{"SelectionSound"});

    // Gives the level a loop to leave behind, so that the empty list below proves something.
    player.document().soundController().playSound(SOUND_FIRE);
    player.document().endLevel(1);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
    EXPECT_TRUE(player.isPlaying(MUSIC_INGAME7));
    EXPECT_TRUE(player.loops().empty());
    ++room;
  }
}

TEST_F(ScreenFlow, ALostGameShowsItsScoreUntilPlayAgainStartsAfresh) {
  // A copy, to compare with after the game has been reset.
  const SharedState fresh = player.state();
  player.openLevel(8);
  SharedState& state = player.state();
  state.scoreArr[7] = {500, 120, 620};
  state.scoreArr[8] = {90, 0, 90};
  state.starCount = 1;
  state.openDoor = true;
  // Moves all the doors to the other list, from where the new game must bring five back.
  state.doorArr1 = std::exchange(state.doorArr, {});
  player.document().endLevel(0);

  player.tick(400);
  EXPECT_EQ(player.screen(), "lose");
  // The sum of the last numbers of both rooms: 620 + 90.
  EXPECT_EQ(player.clip("finalScore").text(), "710");
  EXPECT_EQ(player.clip("mySmiley").currentFrame(), 4);
  EXPECT_TRUE(player.isPlaying(MUSIC_GAMEOVER));

  player.tap("BtnPlayAgain");
  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_EQ(state.scoreArr, fresh.scoreArr);
  EXPECT_EQ(state.doorArr.size(), 5U);
  EXPECT_TRUE(state.doorArr1.empty());
  EXPECT_EQ(state.starCount, 0);
  EXPECT_FALSE(state.openDoor);
}

TEST_F(ScreenFlow, TheWinSmileyShowsTheMeanRankRoundedUp) {
  // The stars are shared out over six rooms and rounded up: 7 / 6 gives 2 and 13 / 6 gives 3. No
  // stars at all gets frame 3, not 0.
  for (const auto& [starCount, frame] : {std::pair{6, 1}, {7, 2}, {12, 2}, {13, 3}, {0, 3}}) {
    player.openLevel(11);
    player.state().starCount = starCount;
    player.document().createYouWin();
    EXPECT_EQ(player.clip("mySmiley").currentFrame(), frame) << starCount;
    EXPECT_TRUE(player.isPlaying(MUSIC_YOUWIN));
    player.back();
    EXPECT_EQ(player.screen(), "welcome");
  }
}

TEST_F(ScreenFlow, ADoubleTapOnTheLastNextButtonDoesNotSkipTheWin) {
  player.openLevel(11);
  player.clip("levelUp").gotoAndPlay(2);
  player.tick(10);
  ASSERT_EQ(player.clip("levelUp").currentFrame(), 5);
  const Point next = player.spot("btnNext");
  player.document().createYouWin();
  // Stands for the second tap, which lands on the win screen at the point where the button was.
  player.tap(next);
  EXPECT_EQ(player.screen(), "win");
}

TEST_F(ScreenFlow, EveryCloseButtonQuits) {
  const auto quits = [&] {
    player.tap("btnClose");
    // Clears the flag, so that each screen has to quit by itself.
    return std::exchange(player.system().hasQuit, false);
  };
  EXPECT_TRUE(quits());
  player.deactivate();
  EXPECT_GT(musicGain(), 0) << "a closing game does not pause";

  player.document().createYouWin();
  EXPECT_TRUE(quits());
  player.document().createYouLose();
  EXPECT_TRUE(quits());
  player.back();
  player.tap("BtnPlay");
  player.tap("btnPause");
  EXPECT_TRUE(quits());
}

TEST_F(ScreenFlow, TheExitQuestionTakesEveryPressButAnswersOnlyOnceItHasLanded) {
  const Point play = player.spot("BtnPlay");
  player.back();
  for (int tick = 0; tick < 12; ++tick) {
    player.tap(play);
    // Yes is pressed as soon as it can be reached, the last time after 11 ticks, and must not
    // count yet. Further down it is pressed after 12 and does.
    if (player.canPress("btnYes")) player.tap("btnYes");
    player.tick();
  }
  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_FALSE(player.system().hasQuit);

  player.back();
  player.tap("btnNo");
  EXPECT_EQ(player.find("exitpopup"), nullptr);
  EXPECT_TRUE(player.canPress("BtnPlay"));

  player.back();
  player.tick(12);
  player.tap("btnYes");
  EXPECT_TRUE(player.system().hasQuit);
}

TEST_F(ScreenFlow, ALevelDroppedFromItsOwnTickHearsNothingMoreAndIsFreed) {
  player.openLevel(7);
  BareLevel& room = level();
  const std::weak_ptr<Clip> alive = room.weak_from_this();
  int lateCalls = 0;
  room.child("levelUp").addFrameScript(4, [&](Clip&) { ++lateCalls; });
  room.child("levelUp").gotoAndPlay(2);
  // At 20 ticks a second this ends after one tick. Like the frame script above, it would call into
  // the level after it has been dropped.
  player.stage().tween(room.child("bigHand"), {.position = Point{}, .seconds = 0.05, .onFinish = [&] { ++lateCalls; }});
  room.onTick = [&] {
    room.document().endLevel(0);
    // Reads the level after it has been dropped, so it must stay alive until its own tick returns.
    // Only then may it be freed, as the expired pointer shows at the end.
    EXPECT_EQ(room.ticks, 1);
  };

  player.tick(10);
  EXPECT_EQ(player.screen(), "lose");
  EXPECT_EQ(lateCalls, 0);
  EXPECT_TRUE(alive.expired());
}

TEST_F(ScreenFlow, TheHoverSoundPlaysOnceForEachVisitFromOutsideTheButtons) {
  const Point lawn{380, 420};
  player.hover(lawn);
  player.hover("BtnPlay");
  player.hover(player.spot("BtnPlay") + Point{2, 2});
  // Going straight from one button to the next makes no new sound; the pointer has to leave the
  // buttons first.
  player.hover("BtnCredit");
  EXPECT_EQ(player.timesStarted(SOUND_MOUSEOVER), 1);

  player.hover(lawn);
  EXPECT_TRUE(player.isPlaying(SOUND_MOUSEOVER));
  player.hover("BtnCredit");
  EXPECT_EQ(player.timesStarted(SOUND_MOUSEOVER), 2);
}

}  // namespace
}  // namespace duskmoor
