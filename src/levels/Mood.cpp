/*
 * Takes a character's pose through worsening expressions as its wait grows, with a voice sound at
 * each step. The label that the pose shows is the only record of the mood, so each step is chosen
 * from it afresh. Both react() and penalise() do nothing while the mood is calm or the pose is
 * null. A temper without a voice goes through frown() and makes no sound.
 */
#include "levels/Mood.h"

namespace duskmoor {
namespace {

bool shows(const Clip& pose, std::string_view part) {
  return pose.currentLabel().find(part) != std::string_view::npos;
}

}  // namespace

void Mood::startClock() {
  calm_ = false;
  waitingTime_ = 0;
}

void Mood::calm() {
  calm_ = true;
  waitingTime_ = 0;
}

void Mood::react(Clip* pose) {
  if (calm_ || pose == nullptr) return;
  // The test comes before the count. With stepTicks 60, a clock started at 0 takes its first step
  // on the 61st call, and later ones 60 calls apart, since the count goes on from 1.
  if (waitingTime_ >= temper_.stepTicks) {
    const std::string_view label = pose->currentLabel();
    if (!temper_.voice) {
      frown(*pose);
    } else if (label == "normal") {
      step(*pose, "watch", temper_.voice->watch);
    } else if (label == "sobbing") {
      // Waiting does not stop at sobbing: it eases to tense here, and worsen() then leads back to
      // sobbing.
      step(*pose, "tense", temper_.voice->tense);
    } else if (label == "crying") {
      step(*pose, "sobbing", temper_.voice->sob);
    } else if (shows(*pose, "ExpSobbing")) {
      step(*pose, pose->currentFrame() - 1, temper_.voice->tense);
    } else {
      worsen(*pose);
    }
    waitingTime_ = 0;
  }
  ++waitingTime_;
}

void Mood::penalise(Clip* pose) {
  if (calm_ || pose == nullptr) return;
  worsen(*pose);
  // The wait restarts even if worsen() found no further step, as at "sobbing".
  waitingTime_ = 0;
}

void Mood::worsen(Clip& pose) const {
  const std::string_view label = pose.currentLabel();
  if (!temper_.voice) {
    frown(pose);
  } else if (label == "normal" || label == "watch") {
    step(pose, "tense", temper_.voice->tense);
  } else if (label == "tense") {
    step(pose, "sobbing", temper_.voice->sob);
  } else if (shows(pose, "ExpNormal")) {
    step(pose, pose.currentFrame() + 1, temper_.voice->tense);
  } else if (shows(pose, "ExpTense")) {
    step(pose, pose.currentFrame() + 1, temper_.voice->sob);
  }
}

void Mood::frown(Clip& pose) const {
  if (pose.currentLabel() == "normal") pose.gotoAndStop("tense");
  if (pose.currentLabel() == "normal1" && temper_.secondLook) pose.gotoAndStop("tense1");
}

void Mood::step(Clip& pose, Frame frame, SoundId sound) const {
  pose.gotoAndStop(frame);
  // Frame numbers mean nothing to another clip.
  if (mirror != nullptr && std::holds_alternative<std::string_view>(frame)) mirror->gotoAndStop(frame);
  effects_.playSound(sound);
}

void Mood::stopLoopSounds(const Clip& pose) const {
  if (!temper_.voice) return;
  const Voice& voice = *temper_.voice;
  // Without the empty test, an unset alsoTense would match a pose that has no label.
  const auto showing = [&pose](std::string_view label) { return !label.empty() && pose.currentLabel() == label; };

  if (!showing("watch")) effects_.stopSound(voice.watch);
  if (!showing("tense") && !shows(pose, "ExpTense") && !showing(temper_.alsoTense)) effects_.stopSound(voice.tense);
  if (!showing("sobbing") && !shows(pose, "ExpSobbing")) effects_.stopSound(voice.sob);
  if (voice.cry && !showing("crying") && !isCry) effects_.stopSound(*voice.cry);
}

void Mood::hush() const {
  if (!temper_.voice) return;
  const Voice& voice = *temper_.voice;
  for (const SoundId sound : {voice.watch, voice.tense, voice.sob, voice.laugh}) effects_.stopSound(sound);
  if (voice.cry && !isCry) effects_.stopSound(*voice.cry);
}

}  // namespace duskmoor
