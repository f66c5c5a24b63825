/*
 * Checks how clips written as text become a movie file, and how that file is read back or refused.
 * A test writes its sources to a folder of its own, packs them, and then loads the file, damages
 * its bytes, or alters the decoded data and encodes it anew. Faults in the sources surface as a
 * pack::DataError while packing, faults in the packed file as a LoadError while loading.
 */
#include "TestMovie.h"
#include "pack/Source.h"
#include "runtime/MovieFormat.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using MovieFile = TestMovie;

constexpr const char* scene = R"(
Root:
  frames: 4
  labels: {middle: 2}
  motion: {box: {turn: {1: 0, 4: 90}}}
  layers: [{name: box, use: square, at: {1: [0, 0], 4: [9, 9]}}, {field: "12"}, {use: ring, during: [2, 3]}]
)";

TEST_F(MovieFile, LoadingEndsInALaterFrame) {
  stage.load(pack(scene), logs("loaded"), logs("wrongly failed"));
  stage.load(folder / "Missing.movie", logs("wrongly loaded"), logs("failed"));
  // load calls neither handler itself; both wait for the next tick.
  EXPECT_TRUE(log.empty());
  tick();
  EXPECT_THAT(log, ElementsAre("loaded", "failed"));
}

TEST_F(MovieFile, ATruncatedOrCorruptFileIsALoadError) {
  const std::string whole = pack::readFile(pack(scene));
  const auto load = [&](const std::string& bytes) {
    std::ofstream(folder / "Damaged.movie", std::ios::binary) << bytes;
    return Movie(folder / "Damaged.movie");
  };
  // The cuts start at 0 bytes, an empty file, and stop short of the whole, which would load.
  for (std::size_t size = 0; size < whole.size(); size += 97) EXPECT_THROW(load(whole.substr(0, size)), LoadError);

  for (const std::size_t at : {whole.find("movie.json") + 40, whole.find("IDAT") + 20}) {
    std::string bytes = whole;
    // One flipped bit leaves the length as it was, so the damage has to be noticed in the bytes
    // themselves.
    bytes[at] ^= 0x10;
    EXPECT_THROW(load(bytes), LoadError) << "byte " << at;
  }
}

TEST_F(MovieFile, ClipsThatWouldCrashThePlayerAreALoadError) {
  const MovieData sound = Movie(pack(scene)).data();
  const int root = sound.symbolNames.at("Root");
  const std::vector<std::function<void(MovieData&)>> damages{
      [&](MovieData& data) { data.symbols[root].layers[0].symbol = root; },
      [&](MovieData& data) { data.symbols[root].frames = 0; },
      [&](MovieData& data) { data.symbols[root].motions[0].motion = 99; },
      [&](MovieData& data) { data.symbols[root].layers[0].animation.tracks[0].keys.clear(); },
      [](MovieData& data) { data.pictures[0].page = -1; },
      [](MovieData& data) { data.pictures[0].source.right = 9999; },
      [](MovieData& data) { data.masks.pop_back(); },
      [](MovieData& data) { data.symbolNames["Root"] = 999; },
      [](MovieData& data) { data.tickRate = 0; },
  };
  // Undamaged data has to survive the round trip first, or the throws below would prove nothing
  // about the damage.
  EXPECT_NO_THROW(format::decode(format::encode(sound), sound.masks));
  for (const auto& damage : damages) {
    MovieData data = sound;
    damage(data);
    EXPECT_THROW(format::decode(format::encode(data), data.masks), LoadError) << &damage - damages.data();
  }
  for (const std::string text : {"", "[]", R"({"version": 1, "movie": [20, "pages"]})"}) {
    EXPECT_THROW(format::decode({text.begin(), text.end()}, {}), LoadError) << text;
  }
}

TEST_F(MovieFile, ThePackerNamesTheFileAndLineOfBadData) {
  for (const auto& [clip, complaint] : std::vector<std::pair<std::string, std::string>>{
           {"{use: sqare}", "there is no picture or clip \"sqare\""},
           {"{use: square, angel: 3}", "unknown key \"angel\""},
           {"{use: square, at: [1]}", "expected [x, y]"},
           {"{use: square, motion: jig}", "there is no motion \"jig\""},
           {"{use: square, show: open}", "there is no frame open"},
           {"{use: square, attach: {hand: ring}}", "there is no clip named hand"},
           {"{use: square, with: {size: 2}}", "unknown key \"size\""},
           {"{frames: 2, stops: [3]}", "there is a state, label or stop on frame 3"},
           {"[Root]", "this clip holds itself"},
           {"{use: square]", ""},
       }) {
    const std::string clips = "\nRoot: " + clip;
    EXPECT_THAT([&] { pack(clips); }, ThrowsMessage<pack::DataError>(HasSubstr("clips.yaml:2: " + complaint)));
  }
  write("test/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<g id='a'><use href='#b'/></g></svg>");
  // scene makes no use of the broken drawing, yet packing reads it along with the rest of the
  // folder.
  EXPECT_THAT([&] { pack(scene); }, ThrowsMessage<pack::DataError>(HasSubstr("broken.svg:2: there is no #b")));
}

TEST_F(MovieFile, TemplatesTakeArgumentsAndCanBeAddedTo) {
  Clip& root = play(R"(
base:
  params: {shape: square, tag: }
  states:
    plain: {name: "${tag}Shape", use: $shape}
Root: {like: base, with: {shape: ring, tag: my}, states: {extra: square}}
)");
  // The ring's radius of 20 and half its stroke of 8 make 24 either side, hence 48; the default
  // square would give 20.
  EXPECT_NEAR(root.child("myShape").bounds()->width(), 48, 2);
  root.nextFrame();
  EXPECT_EQ(root.currentLabel(), "extra");
}

TEST_F(MovieFile, ARedrawnPictureIsBakedAgain) {
  // The second pack, inside play, runs with the same cache folder as this one and must still
  // notice the changed drawing.
  pack(scene);
  write("test/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="square"><rect width="50" height="30"/></g></svg>)");
  EXPECT_EQ(play("Root: square").bounds(), (Rect{0, 0, 50, 30}));
}

}  // namespace
}  // namespace duskmoor
