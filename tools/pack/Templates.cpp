/*
 * Replaces references between clips by the content they stand for. `resolveLike` has `expand`
 * fetch the model and fill it in, resolves the model's own `like` first, and then lays the clip's
 * entries over the result.
 */
#include "pack/Templates.h"

namespace duskmoor::pack {

Node expand(const Project& project, const Node& name, const Node& arguments) {
  const Definition& definition = project.clips().find(name, "clip").second;
  const Node& params = definition.clip["params"];
  arguments.rejectKeysBut({params.keys.begin(), params.keys.end()});
  if (definition.drawing != nullptr) return Node::mapOf("use", name);
  if (!params) return definition.clip;

  Node::Arguments values;
  arguments.forEachEntry([&](const std::string& key, const Node& value) { values[key] = value; });
  params.forEachEntry([&](const std::string& key, const Node& fallback) {
    // A default may use the given arguments and the params before it: for {w: 10, h: $w}, giving w
    // = 4 makes h 4 too.
    if (!values.contains(key)) values[key] = fallback.filledIn(values);
  });
  return definition.clip.without({"params"}).filledIn(values);
}

Node resolveLike(const Project& project, const Node& clip, int depth) {
  if (!clip["like"]) return clip;
  if (depth > maxNesting) clip.fail("this clip is like itself");

  const Node model = expand(project, clip["like"], clip["with"]);
  const Node base =
      model.isMap() ? resolveLike(project, model, depth + 1) : Node::mapOf(model.isList() ? "layers" : "use", model);
  Node merged = base.with(clip.without({"like", "with"}));
  // States merge one by one; the line above lets the clip's states replace the whole set.
  if (base["states"]) merged.set("states", base["states"].with(clip["states"]));
  return merged;
}

}  // namespace duskmoor::pack
