/*
 * Turns one line of text into one line of JSON. The first word is tried as an action by act and,
 * failing that, as a question by query; both take their words through Arguments, which throws on
 * anything missing or left over. An exception becomes an error entry, so the state of the game is
 * reported either way. Reading that state also empties the lists of started sounds, links and
 * errors, so each answer covers what came since the one before.
 */
#include "drive/Driver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Spot.h"

namespace duskmoor {
namespace {

using Json = nlohmann::ordered_json;

// The words after a command. Each reader takes all of them, so nothing runs on a line that is partly wrong.
class Arguments {
 public:
  Arguments(std::string command, std::istream& words) : command_(std::move(command)), words_(words) {}

  void none() { finish("nothing"); }

  int count() {
    int count = 0;
    // A negative number is made to look like a failed read, so finish refuses it too. For 2.5 the
    // read yields 2 and leaves .5 behind, which finish rejects as an extra word.
    if (words_ >> count && count < 0) words_.setstate(std::ios::failbit);
    finish("a whole number");
    return count;
  }

  Point point() {
    Point point;
    words_ >> point.x >> point.y;
    finish("X and Y");
    return point;
  }

  // To the end of the line, since file names may hold spaces.
  std::string text() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    text.erase(text.find_last_not_of(" \t\r") + 1);
    finish("a name");
    return text;
  }

 private:
  void finish(const std::string& wanted) {
    std::string extra;
    // Looking for one more word has to fail, and that leaves the stream unusable, so one Arguments
    // serves a single reader call.
    if (words_.fail() || words_ >> extra) throw std::invalid_argument(command_ + " takes " + wanted);
  }

  std::string command_;
  std::istream& words_;
};

Json describe(const Clip& clip) {
  Json json{{"frame", clip.currentFrame()},
            {"label", clip.currentLabel()},
            {"visible", clip.visible()},
            {"x", clip.x()},
            {"y", clip.y()}};
  if (clip.isTextField()) json["text"] = clip.text();
  const auto bounds = clip.bounds();
  // Missing bounds, like a missing spot below, are written as null, whereas text is left out
  // altogether for clips that are not text fields.
  json["bounds"] = bounds ? Json{bounds->left, bounds->top, bounds->right, bounds->bottom} : Json();
  const auto spot = findSpot(clip);
  json["spot"] = spot ? Json{spot->x, spot->y} : Json();
  return json;
}

// Unnamed clips are left out, and their named children take their place.
void addNamedChildren(const Clip& clip, Json& list) {
  for (const auto& child : clip.children()) {
    if (child->name().empty()) {
      addNamedChildren(*child, list);
      continue;
    }
    Json node{{"name", child->name()},
              {"frame", child->currentFrame()},
              {"label", child->currentLabel()},
              {"visible", child->visible()},
              {"children", Json::array()}};
    addNamedChildren(*child, node["children"]);
    list.push_back(std::move(node));
  }
}

// False when the command is not an action.
bool act(HeadlessGame& game, const std::string& command, Arguments& arguments) {
  Stage& stage = game.stage();
  if (command == "tick") {
    for (int left = arguments.count(); left > 0; --left) game.tick();
  } else if (command == "down") {
    stage.pointerDown(arguments.point());
  } else if (command == "up") {
    stage.pointerUp(arguments.point());
  } else if (command == "move") {
    stage.pointerMove(arguments.point());
  } else if (command == "back") {
    arguments.none();
    stage.keyDown(KeyCode::back);
  } else if (command == "deactivate") {
    arguments.none();
    stage.deactivate();
  } else if (command == "activate") {
    arguments.none();
    stage.activate();
  } else if (command == "level") {
    game.openLevel(arguments.count());
  } else if (command == "tutorial") {
    game.openTutorial(arguments.count());
  } else if (command == "shot") {
    game.screenshot(arguments.text());
  } else if (command == "record") {
    game.audio().writeMixTo(arguments.text());
  } else {
    // No argument has been read at this point, so query finds them all still there.
    return false;
  }
  return true;
}

Json query(HeadlessGame& game, const std::string& command, Arguments& arguments) {
  if (command == "clip") {
    const Clip* clip = game.find(arguments.text());
    return clip != nullptr ? describe(*clip) : Json();
  }
  if (command == "at") {
    const Clip* clip = game.stage().clipAt(arguments.point());
    return clip != nullptr ? Json(clip->name()) : Json();
  }
  if (command == "tree") {
    arguments.none();
    Json tree = Json::array();
    addNamedChildren(game.launcher(), tree);
    return tree;
  }
  throw std::invalid_argument("unknown command '" + command + "'");
}

Json takeState(HeadlessGame& game) {
  const Duskmoor* document = game.document();
  RecordingSystem& system = game.system();
  Json state{{"tick", game.stage().ticks()},
             {"screen", game.screen()},
             {"level", document != nullptr ? document->state().currentLevel : 0},
             {"paused", document != nullptr && document->state().Paused},
             {"quit", system.hasQuit},
             {"started", game.audio().takeStarted()},
             {"playing", game.audio().playing()},
             {"links", std::exchange(system.links, {})}};
  // Just the oldest error is told, though all of them are cleared.
  if (!system.errors.empty()) state["error"] = system.errors.front();
  system.errors.clear();
  return state;
}

}  // namespace

std::string answerCommand(HeadlessGame& game, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  // An empty line leaves the command empty, and query then reports it as unknown.
  words >> command;
  Arguments arguments(command, words);

  // Stays empty for actions and failures, which differs from a query that answers null.
  std::optional<Json> result;
  try {
    if (!act(game, command, arguments)) result = query(game, command, arguments);
  } catch (const std::exception& error) {
    game.system().reportError(error.what());
  }

  Json answer = takeState(game);
  // Stored under the command's own name, so a query must not share its name with a field of the
  // state, which it would overwrite.
  if (result) answer[command] = std::move(*result);
  // An indent of -1 keeps the answer on one line, and the replace handler substitutes invalid
  // UTF-8 where dump would otherwise throw, outside the try above.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace duskmoor
