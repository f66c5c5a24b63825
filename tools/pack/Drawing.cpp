/*
 * Turns one SVG file into an atlas of bitmaps, one for each named top group. The constructor
 * parses the file, records its groups, copies in the files it uses and keeps the result as text in
 * svg_. bake() then either reads the finished atlas from the cache folder that fingerprint()
 * names, or calls paint() to draw the groups and stores what comes out. Nothing is drawn before
 * bake(), so the atlas is empty until then. Faults in the input are thrown as DataError with the
 * file and, where known, the line.
 */
#include "pack/Drawing.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/MovieFormat.h"

namespace duskmoor::pack {

namespace fs = std::filesystem;

namespace {

constexpr const char* bakingVersion = "5";                   // raise it when baking changes
// The constructor writes this into the root element and paint() replaces its first occurrence, so
// the same spelling must not turn up earlier in the text.
constexpr std::string_view viewBoxMark = "0 0 8.000 8.000";  // replaced for each picture

using Document = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;
using Svg = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

const xmlChar* xml(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

// Takes over the string and frees it with libxml's own function. Null becomes an empty string, so
// callers see no difference between a missing attribute and an empty one.
std::string takeText(xmlChar* text) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

std::string attribute(xmlNode* element, const char* name) {
  return takeText(xmlGetProp(element, xml(name)));
}

Document parse(const fs::path& file) {
  const std::string text = readFile(file);
  Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (!document) throw DataError({file, xmlGetLastError()->line}, xmlGetLastError()->message);
  return document;
}

// Copies the files that `user` names into `defs`. Of two equal ids the earlier one counts.
void addUsedFiles(xmlNode* user, xmlNode* defs, const fs::path& assets, std::set<std::string>& added) {
  // Names are relative to the assets folder, not to the file that uses them, and only the root
  // element's data-uses is read.
  for (const std::string& name : words(attribute(user, "data-uses"))) {
    // The set is shared by the whole recursion, so a file used twice is copied once, and files
    // that use each other do not recurse forever.
    if (!added.insert(name).second) continue;
    const Document used = parse(assets / name);
    xmlNode* root = xmlDocGetRootElement(used.get());
    // A deep copy, since `used` frees its own nodes at the end of this round.
    xmlAddChild(defs, xmlDocCopyNode(root, defs->doc, 1));
    addUsedFiles(root, defs, assets, added);
  }
}

template <class Visit>
void forEachElement(xmlNode* element, const Visit& visit) {
  visit(element);
  for (xmlNode* child = xmlFirstElementChild(element); child != nullptr; child = xmlNextElementSibling(child)) {
    forEachElement(child, visit);
  }
}

// A renderer silently leaves out what it cannot find.
void checkReferences(xmlNode* root, xmlNode* usedFiles, const fs::path& file) {
  static const std::regex paintReference(R"(url\(#([^)]+)\))");
  std::set<std::string> ids;
  // Elements without an id add an empty string here, which does no harm because empty references
  // are skipped below.
  const auto collect = [&](xmlNode* element) { ids.insert(attribute(element, "id")); };
  forEachElement(root, collect);
  forEachElement(usedFiles, collect);
  forEachElement(root, [&](xmlNode* element) {
    for (const char* name : {"href", "fill", "stroke", "clip-path", "mask", "filter"}) {
      const std::string value = attribute(element, name);
      std::smatch match;
      // Both `url(#sky)` and an href of `#sky` give `sky`. An href that does not start with #
      // gives an empty id and is not checked. xmlGetProp ignores namespaces, so xlink:href is
      // found as well.
      const std::string id = std::regex_search(value, match, paintReference)         ? match[1].str()
                             : name == std::string("href") && value.starts_with('#') ? value.substr(1)
                                                                                     : "";
      if (!id.empty() && !ids.contains(id)) throw DataError({file, element->line}, "there is no #" + id);
    }
  });
}

// `error` is a reference because callers make the failing call in the first argument. Arguments
// are evaluated in no fixed order, so a pointer passed by value might be read before the call has
// set it.
void check(bool succeeded, GError* const& error, const Where& where) {
  if (succeeded) return;
  const std::unique_ptr<GError, void (*)(GError*)> owner(error, g_error_free);
  throw DataError(where, error != nullptr ? error->message : "cannot be drawn");
}

Svg load(const std::string& text, const Where& where) {
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
  check(svg != nullptr, error, where);
  return svg;
}

// Whole points, with a margin: filters and markers can paint a little outside of the ink that is reported.
Rect measure(const Svg& svg, const std::string& id, const Where& where) {
  constexpr RsvgRectangle viewport{0, 0, 8, 8};
  constexpr double margin = 16;
  RsvgRectangle ink;
  GError* error = nullptr;
  check(rsvg_handle_get_geometry_for_layer(svg.get(), id.c_str(), &viewport, &ink, nullptr, &error) != 0, error, where);
  return {std::floor(ink.x) - margin, std::floor(ink.y) - margin, std::ceil(ink.x + ink.width) + margin,
          std::ceil(ink.y + ink.height) + margin};
}

Bytes readBytes(const fs::path& file) {
  const std::string text = readFile(file);
  return {text.begin(), text.end()};
}

void writeBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a write error, such as a full disk, that the stream's destructor
  // would swallow.
  if (!stream.flush()) throw DataError({file}, "cannot be written");
}

}  // namespace

Drawing::Drawing(const fs::path& file, const fs::path& assets) : file_(file) {
  const Document document = parse(file);
  xmlNode* root = xmlDocGetRootElement(document.get());
  for (xmlNode* group = xmlFirstElementChild(root); group != nullptr; group = xmlNextElementSibling(group)) {
    // Other elements and groups without an id are no pictures: paint() can only ask the renderer
    // for a layer by its id.
    if (xmlStrEqual(group->name, xml("g")) == 0 || attribute(group, "id").empty()) continue;
    const Node density{Node::Kind::word, {file, group->line}, attribute(group, "data-density")};
    groups_.push_back(
        {attribute(group, "id"), density.where, density.value.empty() ? standardDensity : density.number()});
    if (groups_.back().density <= 0) density.fail("data-density must be above 0");
  }

  // One user unit is one point, whatever size the file gives itself for viewing.
  for (const char* name : {"width", "height"}) xmlUnsetProp(root, xml(name));
  xmlSetProp(root, xml("viewBox"), xml(viewBoxMark.data()));
  // Ink outside of the small viewBox would otherwise be clipped at its edge.
  xmlSetProp(root, xml("overflow"), xml("visible"));

  // The element gets the root's namespace, without which a renderer would not take it for an SVG
  // element. It is owned here because the next two calls can throw.
  std::unique_ptr<xmlNode, void (*)(xmlNode*)> defs(xmlNewDocNode(document.get(), root->ns, xml("defs"), nullptr),
                                                    xmlFreeNode);
  std::set<std::string> added;
  addUsedFiles(root, defs.get(), assets, added);
  // Runs before the used files are attached, so that only this file's own references are checked
  // and the reported lines belong to it.
  checkReferences(root, defs.get(), file);
  xmlAddChild(root, defs.release());

  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(document.get(), &text, &size);
  svg_ = takeText(text);
}

// svg_ holds the used files and each group's data-density too, so a change in any of these leads
// to another cache folder.
std::string Drawing::fingerprint() const {
  return std::to_string(std::hash<std::string>()(bakingVersion + file_.string() + svg_));
}

// Gives one bitmap per group, in the order of groups_. The whole drawing is loaded once for
// measuring, then again for each group with a viewBox of its own.
std::vector<Bitmap> Drawing::paint() const {
  const Svg whole = load(svg_, {file_});
  std::vector<Bitmap> bitmaps;
  for (const Group& group : groups_) {
    const std::string id = "#" + group.id;
    const Rect reach = measure(whole, id, group.where);
    // The limit is in pixels: a reach of 43 by 42 points at a density of 2 needs 86 pixels on its
    // longer side.
    if (std::max(reach.width(), reach.height()) * group.density > Atlas::largestSide - 8) {
      throw DataError(group.where, group.id + " is too large: clip it, or lower its data-density");
    }
    // Translucent and clipped groups are cut off at the viewport, so each picture gets one around itself.
    const RsvgRectangle viewport{reach.left, reach.top, reach.width(), reach.height()};
    std::ostringstream viewBox;
    viewBox << viewport.x << ' ' << viewport.y << ' ' << viewport.width << ' ' << viewport.height;
    std::string text = svg_;
    // The viewBox equals the viewport, for instance `-13 -16 43 42`, so the scale stays at one
    // point per unit. The replacement works on a fresh copy, which leaves the mark in svg_ for the
    // next group.
    const Svg svg = load(text.replace(text.find(viewBoxMark), viewBoxMark.size(), viewBox.str()), group.where);
    bitmaps.push_back(Bitmap::paint(reach, group.density, [&](cairo_t* cairo) {
      GError* error = nullptr;
      check(rsvg_handle_render_layer(svg.get(), cairo, id.c_str(), &viewport, &error) != 0, error, group.where);
    }));
  }
  return bitmaps;
}

void Drawing::bake(const fs::path& cache) {
  const fs::path folder = cache / fingerprint();
  const auto page = [&](std::size_t index) { return folder / (std::to_string(index) + ".png"); };
  // A bake that was interrupted leaves a folder without this file, so the next run draws
  // everything again and overwrites the rest.
  if (fs::exists(folder / format::clipsEntry)) {
    atlas_.data = format::decode(readBytes(folder / format::clipsEntry), readBytes(folder / format::masksEntry));
    // The pages are appended, so this counts on a drawing that has not been baked before.
    for (std::size_t index = 0; index < atlas_.data.pages.size(); ++index)
      atlas_.pngs.push_back(readBytes(page(index)));
    return;
  }

  // Painting comes before the folder is made, so a drawing that fails leaves nothing in the cache.
  atlas_ = Atlas::of(paint());
  fs::create_directories(folder);
  for (std::size_t index = 0; index < atlas_.pngs.size(); ++index) writeBytes(page(index), atlas_.pngs[index]);
  writeBytes(folder / format::masksEntry, atlas_.data.masks);
  // Last, since it marks the entry as whole.
  writeBytes(folder / format::clipsEntry, format::encode(atlas_.data));
}

}  // namespace duskmoor::pack
