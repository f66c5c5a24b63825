// The verbs in which a room tells its story.
#include <utility>

#include "levels/rooms/Room.h"

namespace duskmoor {

Beat Room::plays(std::string_view key) {
  return [this, key] { playEffects(key); };
}

// The spoken line is compared when the beat runs, not when it is made. Both views are captured as
// they are, so the text behind them has to outlive the beat, as string literals do.
Beat Room::playsFor(SlotId who, std::string_view talk, std::string_view key) {
  return [this, who, talk, key] {
    if (speech(who).talk == talk) playEffects(key);
  };
}

Beat Room::stops(SoundId sound) {
  return [this, sound] { stopSound(sound); };
}

Beat Room::poses(std::string_view clip, Frame frame) {
  return [this, clip, frame] { pose(clip, frame); };
}

Beat Room::poses(Names clips, Frame frame) {
  // An initializer_list does not own its elements, which are gone once the calling statement ends,
  // so the beat keeps a vector of its own.
  return [this, clips = std::vector(clips), frame] {
    for (const std::string_view clip : clips) pose(clip, frame);
  };
}

Beat Room::shows(Names clips) {
  return [this, clips = std::vector(clips)] {
    for (const std::string_view clip : clips) show({clip});
  };
}

Beat Room::hides(Names clips) {
  return [this, clips = std::vector(clips)] {
    for (const std::string_view clip : clips) hide({clip});
  };
}

Beat Room::endsTalk(SlotId who) {
  return [this, who] { speech(who).talkDone(*this); };
}

void Room::pose(Names clips, Frame frame) {
  for (const std::string_view clip : clips) pose(clip, frame);
}

// A carry leaves the slot without a pose, and blank() turns presses off; this undoes both. The
// former pose clip is not touched, so blank it separately if it still shows.
void Room::enter(SlotId who, std::string_view clip, Frame frame) {
  Clip& current = child(clip);
  slot(who).pose = &current;
  current.setPresses(Presses::whole);
  current.gotoAndStop(frame);
}

void Room::blank(Names clips) {
  pose(clips, "blank");
  for (const std::string_view clip : clips) child(clip).setPresses(Presses::none);
}

void Room::show(Names clips) {
  for (const std::string_view clip : clips) child(clip).setVisible(true);
}

void Room::hide(Names clips) {
  for (const std::string_view clip : clips) child(clip).setVisible(false);
}

void Room::playEffects(Names keys) {
  for (const std::string_view key : keys) playEffects(key);
}

void Room::talk(SlotId who, std::string_view label, Line line, Beat then) {
  Slot& speaker = slot(who);
  // This replaces the whole speech, so a line that is still running loses its continuation.
  speaker.speech = {.talk = std::string(line.talk), .talkCnt = line.talkCnt, .then = std::move(then)};
  speaker.pose->gotoAndStop(label);

  // The box is looked up only after the jump to the label, since a clip's children depend on its
  // frame.
  Clip* ownBox = speaker.pose->find(speaker.character.speechBox);
  Clip& box = ownBox != nullptr ? *ownBox : child(speaker.character.speechBox);
  box.gotoAndPlay(2);
  box.child(speaker.character.lines).gotoAndStop(line.talk);
  speaker.speech.box = box.weak_from_this();
}

void Room::placeBubble(SlotId who, BubblePlace place) {
  Placement& bubble = slot(who).bubble.clip().placement();
  bubble.x = place.x.value_or(bubble.x);
  bubble.y = place.y.value_or(bubble.y);
  bubble.scaleX = place.scaleX.value_or(bubble.scaleX);
  bubble.scaleY = place.scaleY.value_or(bubble.scaleY);
}

void Room::order(SlotId who, std::string_view id) {
  // closeOrder() clears nextAction, so it has to run before the new id is set. Until the bubble's
  // canAct() holds, isOpen() stays false and presses do not serve the order.
  closeOrder(who);
  slot(who).nextAction = id;
  slot(who).bubble.request();
}

void Room::orderByHand(SlotId who, std::string_view id) {
  closeOrder(who);
  slot(who).nextAction = id;
  slot(who).byHand = true;
  // isOpen() reads nextAction and byHand, so both must be set by now, or no row would count as
  // open.
  actHint(who);
}

void Room::think(SlotId who, std::string_view thought) {
  closeOrder(who);
  slot(who).bubble.show(thought);
}

void Room::closeOrder(SlotId who) {
  Slot& asker = slot(who);
  asker.nextAction.clear();
  asker.byHand = false;
  asker.bubble.close();
  asker.mood.calm();
}

void Room::hold(Frame item) {
  Clip& carryClip = child("Dobject");
  carryClip.gotoAndStop(item);
  hands_.pickUp(carryClip);
}

}  // namespace duskmoor
