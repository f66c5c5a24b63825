// From a written clip to its symbol: what it draws, and what it holds.
#include "pack/ClipCompiler.h"

#include <algorithm>

#include "pack/ClipKeys.h"
#include "pack/Lettering.h"
#include "pack/Templates.h"

namespace duskmoor::pack {

namespace {

Limb readLimb(const Node& limb) {
  const KeyList keys{"upper", "lower", "end", "target", "lengths", "elbow"};
  limb.rejectKeysBut(keys);
  for (const std::string_view key : keys) {
    if (!limb[key] && key != "end") limb.fail("a limb needs \"" + std::string(key) + "\"");
  }
  const Point lengths = limb["lengths"].point();
  if (lengths.x <= 0 || lengths.y <= 0) limb["lengths"].fail("lengths must be above 0");
  return {limb["upper"].word(), limb["lower"].word(), limb["end"].value, limb["target"].word(), lengths.x, lengths.y,
          limb["elbow"].point()};
}

Rect readCrop(const Node& crop) {
  const std::vector<double> box = crop.numbers(4);
  return {box[0], box[1], box[0] + box[2], box[1] + box[3]};
}

bool onlyUsesAnother(const Node& clip) {
  return clip["use"] && !clip.without({"use", "with"}).hasAny(clipKeys);
}

}  // namespace

void ClipCompiler::publish(const std::string& fullName, const Definition& definition) {
  if (!definition.clip["params"]) movie_.data().symbolNames[fullName] = compileOnce(fullName, definition);
}

// A clip is written as a name, a list of layers or a map.
int ClipCompiler::compile(const Node& clip) {
  if (++depth_ > maxNesting) clip.fail("this clip holds itself");
  const int symbol = clip.isWord()
                         ? compileUse(clip, {})
                         : compileMap(clip.isList() ? Node::mapOf("layers", clip) : resolveLike(project_, clip));
  --depth_;
  return symbol;
}

int ClipCompiler::compileUse(const Node& name, const Node& arguments) {
  const auto& [fullName, definition] = project_.clips().find(name, "picture or clip");
  return arguments.keys.empty() ? compileOnce(fullName, definition) : compile(expand(project_, name, arguments));
}

int ClipCompiler::compileOnce(const std::string& fullName, const Definition& definition) {
  if (const auto found = named_.find(fullName); found != named_.end()) return found->second;
  int symbol = definition.drawing != nullptr
                   ? movie_.add(Symbol{.picture = movie_.add(*definition.drawing, definition.group)})
                   : compile(expand(project_, Node::wordOf(fullName, definition.where), {}));
  // Code may give a class to a name without a folder, so it must not share its symbol with a lookalike.
  if (fullName.find('/') == std::string::npos) symbol = movie_.addCopy(symbol);
  return named_[fullName] = symbol;
}

int ClipCompiler::compileMap(const Node& clip) {
  clip.rejectKeysBut(clipKeys + layerKeys);
  if (clip.hasAny(layerKeys)) return compilePlaced(clip);
  if (onlyUsesAnother(clip)) return clip["use"].isWord() ? compileUse(clip["use"], clip["with"]) : compile(clip["use"]);

  Symbol symbol = content(clip);
  addTiming(symbol, clip);
  addAttachments(symbol, clip);
  for (const Node& limb : clip["limbs"].flattened()) symbol.limbs.push_back(readLimb(limb));
  if (clip["presses"]) symbol.presses = readPresses(clip["presses"]);
  if (clip["cursor"]) symbol.handCursor = clip["cursor"].choice({"arrow", "hand"}) == 1;
  if (clip["crop"]) symbol.crop = readCrop(clip["crop"]);
  return movie_.add(symbol);
}

// A symbol has no place of its own, so a clip that is written with one becomes the only layer of a group.
int ClipCompiler::compilePlaced(const Node& clip) {
  if (lastFrame(readAnimation(clip)) > 1) return compileSelfMoving(clip);
  Node group = clip.only({"presses", "cursor"});
  group.set("layers", clip.without({"presses", "cursor"}));
  return compileMap(group);
}

Symbol ClipCompiler::content(const Node& clip) {
  Symbol symbol;
  if (clip["use"]) {
    const int used = compileMap(clip.only({"use", "with"}));
    // With no timeline or drawing of its own, it is the used clip with a few things changed.
    if (!clip.hasAny({"motion", "frames", "layers", "states", "over", "area"})) return movie_.symbol(used);
    symbol.layers.push_back({.symbol = used});
  }
  if (clip["area"]) {
    const Point half = clip["area"].point() * 0.5;
    symbol.area = {-half.x, -half.y, half.x, half.y};
  }
  if (const Node& text = clip["text"]) {
    symbol.picture = movie_.addLettering(Lettering(clip).paint(text.word()), text.where.folder());
  }
  if (clip["field"]) symbol.field = textField(clip);
  addFrames(symbol, clip);
  return symbol;
}

TextField ClipCompiler::textField(const Node& clip) {
  const Lettering lettering(clip);
  const Node& text = clip["field"];
  if (text.word().find_first_not_of(TextField::alphabet) != std::string::npos) text.fail("a field shows only digits");
  TextField field{.text = text.value,
                  .anchor = clip["align"] ? clip["align"].choice({"left", "center", "right"}) / 2.0 : 0.5};
  for (const char letter : TextField::alphabet) {
    // All digits are equally wide, so that a clock does not jiggle.
    field.glyphs.push_back({movie_.addLettering(lettering.paint({letter}), text.where.folder()),
                            lettering.advance(letter == ':' ? ":" : "0")});
  }
  return field;
}

void ClipCompiler::addAttachments(Symbol& symbol, const Node& clip) {
  for (const Node& sockets : clip["attach"].flattened()) {
    sockets.forEachEntry([&](const std::string& socket, const Node& layers) {
      if (!layers) return;
      if (!hasPart(symbol, socket)) layers.fail("there is no clip named " + socket + " to attach to");
      Node group = Node::mapOf("layers", layers);
      // Keys on what is held count in the frames of the clip that holds it.
      if (movie_.symbol(compileMap(group)).frames > 1) {
        group = group.with(clip.only(timingKeys));
        group.set("frames", Node::wordOf(std::to_string(std::max(symbol.frames, 2)), layers.where));
      }
      symbol.attachments.push_back({socket, compileMap(group)});
    });
  }
}

bool ClipCompiler::hasPart(const Symbol& symbol, const std::string& name) const {
  const auto inLayer = [&](const Layer& layer) {
    return layer.existsOn(1) && (layer.name == name || hasPart(movie_.symbol(layer.symbol), name));
  };
  const auto inAttachment = [&](const Attachment& held) { return hasPart(movie_.symbol(held.symbol), name); };
  return std::ranges::any_of(symbol.layers, inLayer) || std::ranges::any_of(symbol.attachments, inAttachment);
}

}  // namespace duskmoor::pack
