// How presses serve wishes: picking up, dropping, and the flight home of a prop that nobody wanted.
#include <algorithm>
#include <utility>

#include "levels/rooms/Room.h"

namespace duskmoor {
namespace {

constexpr double flyBackSeconds = 0.4;

std::string carryLabel(std::string_view prop) {
  return "fr_" + std::string(prop);
}

// What lies inside a clip depends on its state, so only the head of a path is sure to be there.
void requireClip(const Clip& room, std::string_view path) {
  if (!path.empty()) room.child(path.substr(0, path.find('.')));
}

}  // namespace

void Room::tap(Wish wish, Beat then) {
  addRow(Gesture::tap, std::move(wish), std::move(then));
}

// Fills in what the wish leaves out, in this order, because the clip is that of the first one
// carried. A wish with asker M and neither `who` nor `carryClip` carries M alone, on M's own carry
// clip.
void Room::carry(Wish wish, Beat then) {
  if (wish.who.empty()) wish.who = {wish.asker};
  if (wish.carryClip.empty()) wish.carryClip = slot(wish.who.front()).character.carryClip;
  Hands::park(child(wish.carryClip));
  addRow(Gesture::carry, std::move(wish), std::move(then));
}

void Room::give(Wish wish, Beat then) {
  addRow(Gesture::give, std::move(wish), std::move(then));
}

void Room::fetch(Wish wish, Beat then) {
  wish.carryClip = "Dobject";
  addRow(Gesture::fetch, std::move(wish), std::move(then));
}

void Room::rub(Wish wish, Beat then) {
  addRow(Gesture::rub, std::move(wish), std::move(then));
}

void Room::addProp(const Prop& prop) {
  Clip& home = child(prop.name);
  home.setPresses(Presses::whole);
  if (prop.emptyFrame) home.requireFrame(*prop.emptyFrame);
  // A prop named "band" needs the frame "fr_band" here, which attachDragObject() later asks for by
  // the same rule.
  child("Dobject").requireFrame(carryLabel(prop.name));
}

void Room::addRow(Gesture gesture, Wish wish, Beat then) {
  requireClip(*this, wish.pick);
  requireClip(*this, wish.dropOn);
  if (wish.shows) child(wish.carryClip).requireFrame(*wish.shows);
  if (wish.point) child("hand1").requireFrame(*wish.point);
  if (wish.hand) child("hand1").requireFrame(*wish.hand);
  // A list does not move its elements, so heldFor_ stays valid when more wishes are added.
  rows_.push_back({gesture, std::move(wish), std::move(then)});
}

bool Room::isOpen(SlotId asker, std::string_view order) const {
  const Slot& slot = slots_.at(asker);
  return slot.nextAction == order && (slot.byHand || slot.bubble.canAct());
}

bool Room::isOpen(const Row& row) const {
  return isOpen(row.wish.asker, row.wish.order) && (!row.wish.when || row.wish.when());
}

// The earliest wish made wins when several match. Clips are compared by identity, not by name, and
// a path that leads nowhere in the present frame gives null, which matches no pressed clip.
const Room::Row* Room::findOpenRow(Gesture gesture, const Clip& picked) const {
  const auto row = std::ranges::find_if(rows_, [&](const Row& candidate) {
    return candidate.gesture == gesture && isOpen(candidate) && find(candidate.wish.pick) == &picked;
  });
  return row == rows_.end() ? nullptr : &*row;
}

void Room::actHint(SlotId who) {
  for (const Row& row : rows_) {
    if (row.wish.asker != who || !isOpen(row)) continue;
    if (!row.wish.patient) slot(who).mood.startClock();
    offer(row);
    // The prop may have been picked up before anyone wanted it; then the hint goes straight to
    // where it belongs. A prop on its flight home does not count as carried, and onMotionFinish()
    // offers it again on landing.
    const bool alreadyCarried = targetObject_ != nullptr && targetObject_->name == row.wish.pick && !flyBack_;
    if (alreadyCarried) guide(row);
  }
}

// Shows what to press.
void Room::offer(const Row& row) {
  child(row.wish.pick).setPresses(Presses::whole);
  if (row.wish.point) {
    hands_.point(*row.wish.point);
  } else if (row.gesture != Gesture::carry && row.gesture != Gesture::rub) {
    // A ring on someone to lift or stroke would hide their face.
    hands_.mark(child(row.wish.pick));
  }
}

// Shows where to put it down.
void Room::guide(const Row& row) {
  switchOffPick(row);
  // The area takes the press, so that the drop does not also pick up what lies beneath it.
  if (row.wish.dropOn.starts_with("hit")) child(row.wish.dropOn).setPresses(Presses::whole);
  withdrawHint(row);
  if (row.wish.hand) hands_.point(*row.wish.hand);
}

// A prop that makes no use of the hint hand leaves it to whichever other wish does, and the ring moves from the
// prop onto whoever it is for.
void Room::withdrawHint(const Row& row) {
  if (row.gesture != Gesture::give || row.wish.point || row.wish.hand) {
    hands_.stopPointing();
    return;
  }
  const Clip* receiver = slots_.at(row.wish.asker).pose;
  if (row.wish.dropOn.empty() && receiver != nullptr) {
    hands_.mark(*receiver);
  } else {
    hands_.unmark();
  }
}

void Room::switchOffPick(const Row& row) {
  if (!row.wish.pickStaysOn) switchOff(row.wish.pick);
}

// Only paths that begin with "hit" lose their presses: "hitJodi1" goes dead, while "man" and
// "pimsy3.hit" are left as they are.
void Room::switchOff(std::string_view clip) {
  if (clip.starts_with("hit")) child(clip).setPresses(Presses::none);
}

// The order of steps matters. Pointing stops before offer(), which would otherwise lose its fresh
// hint, and the old order closes before `then` runs, since that beat may give the same asker a new
// order that closeOrder() would wipe out.
void Room::serve(const Row& row) {
  switchOffPick(row);
  switchOff(row.wish.dropOn);
  hands_.stopPointing();
  if (row.wish.keepsOrder) {
    offer(row);
  } else {
    closeOrder(row.wish.asker);
  }
  if (row.wish.scores) updateScoreBar(row.wish.barFrame);
  row.then(*this);
}

bool Room::pick(Clip& pressed) {
  if (const Row* tapped = findOpenRow(Gesture::tap, pressed)) {
    serve(*tapped);
  } else if (const Row* lifted = findOpenRow(Gesture::carry, pressed)) {
    startCarry(*lifted);
  } else if (const Row* fetched = findOpenRow(Gesture::fetch, pressed)) {
    startCarry(*fetched);
  } else {
    return attachDragObject(pressed);
  }
  return true;
}

void Room::startCarry(const Row& row) {
  // Someone who asked for another to be brought goes on waiting.
  for (const SlotId who : row.wish.who) {
    closeOrder(who);
    slot(who).mood.hush();
    // From here until enter() the slot has no pose, so talk() and pose() by slot must not be used
    // for this character.
    if (Clip* left = std::exchange(slot(who).pose, nullptr)) {
      left->gotoAndStop("blank");
      left->setPresses(Presses::none);
    }
  }
  Clip& carryClip = child(row.wish.carryClip);
  if (row.wish.shows) carryClip.gotoAndStop(*row.wish.shows);
  hands_.pickUp(carryClip);
  // The loop above closes the asker's order when the asker is among those carried, so isOpen() may
  // no longer hold for this row. takesDrop() therefore knows it by this pointer.
  heldFor_ = &row;
  guide(row);
  row.wish.onPick(*this);
}

bool Room::attachDragObject(Clip& pressed) {
  const auto prop = std::ranges::find(values_.props, std::string_view(pressed.name()), &Prop::name);
  // A clip deeper in the room may share a prop's name, so the name alone is not enough.
  if (prop == values_.props.end() || &child(prop->name) != &pressed) return false;
  const Row* wanted = findOpenRow(Gesture::give, pressed);
  // Without an emptyFrame the first comparison is false on every frame, so such a prop never runs
  // out.
  if (prop->emptyFrame == pressed.currentFrame() || (prop->onlyWhenWanted && wanted == nullptr)) return false;

  targetObject_ = &*prop;
  if (prop->stand) {
    pressed.nextFrame();
  } else {
    pressed.setVisible(false);
  }
  hold(carryLabel(prop->name));
  playEffects("click");
  if (wanted != nullptr) {
    guide(*wanted);
    wanted->wish.onPick(*this);
  }
  return true;
}

// With a prop in hand, any open `give` for that prop may take it; otherwise only the row that
// began the carry may. A receiver who is being carried has no pose and takes nothing.
bool Room::takesDrop(const Row& row, Point position) const {
  const bool wantsIt = targetObject_ == nullptr
                           ? &row == heldFor_
                           : row.gesture == Gesture::give && row.wish.pick == targetObject_->name && isOpen(row);
  if (!wantsIt) return false;
  const Clip* spot = row.wish.dropOn.empty() ? slots_.at(row.wish.asker).pose : &child(row.wish.dropOn);
  return spot != nullptr && spot->hitTestPoint(position);
}

void Room::drop(Point position) {
  const auto row = std::ranges::find_if(rows_, [&](const Row& candidate) { return takesDrop(candidate, position); });
  if (row != rows_.end()) {
    // The hand is emptied before serve(), because its beat may open an order at once, and
    // actHint() would take a leftover targetObject_ for a prop still carried. A character or
    // fetched item dropped elsewhere matches neither branch and stays on the pointer.
    heldFor_ = nullptr;
    targetObject_ = nullptr;
    hands_.removeDragObject();
    serve(*row);
    keepPawOffFaces();
  } else if (targetObject_ != nullptr) {
    setTweenValue();
  }
}

// What was handed over is at the finger, and often at someone's face: the sparkle of the paw would hide it.
void Room::keepPawOffFaces() {
  std::vector<Rect> faces;
  for (const auto& [id, held] : slots_) {
    if (held.pose == nullptr) continue;
    for (const Clip* face : held.pose->findAll("face")) {
      if (const std::optional<Rect> box = face->bounds()) faces.push_back(*box);
    }
  }
  hands_.keepPawOff(faces);
}

// targetObject_ stays set during the flight, since onMotionFinish() needs it to restore the home
// clip; flyBack_ marks that the prop is no longer in hand.
void Room::setTweenValue() {
  hands_.letGo();
  flyBack_ = stage().tween(*hands_.dragObject(), {.position = child(targetObject_->name).position(),
                                                  .seconds = flyBackSeconds,
                                                  .onFinish = [this] { onMotionFinish(); }});
  playEffects("drop");
  // The bar is penalised once, however many characters are not calm.
  if (std::ranges::any_of(slots_, [](const auto& entry) { return !entry.second.mood.isCalm(); })) scoreBar_.penalise();
  for (const Character& character : values_.cast) slot(character.slot).mood.penalise(slot(character.slot).pose);
}

void Room::onMotionFinish() {
  const Prop& prop = *std::exchange(targetObject_, nullptr);
  Clip& home = child(prop.name);
  if (prop.stand) {
    home.prevFrame();
  } else {
    home.setVisible(true);
  }
  flyBack_.reset();
  hands_.removeDragObject();

  // Takes back what guide() did for the drop and points to the prop again.
  if (const Row* stillWanted = findOpenRow(Gesture::give, home)) {
    switchOff(stillWanted->wish.dropOn);
    withdrawHint(*stillWanted);
    offer(*stillWanted);
  }
}

void Room::rubOver(const Clip& clip) {
  const Row* row = findOpenRow(Gesture::rub, clip);
  // Moves count only while a rub over this clip is open. With `moves` at 10, nine return here and
  // the tenth serves. The count is shared by all rubs and survives a pause in the stroking.
  if (row == nullptr || ++rubMoves_ < row->wish.moves) return;
  rubMoves_ = 0;
  serve(*row);
}

}  // namespace duskmoor
