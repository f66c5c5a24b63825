/*
 * Feeds command-line words to parseOptions and addresses to requireWebLink, checking what is
 * accepted and which exception refuses the rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Options.h"
#include "platform/WebLink.h"

namespace duskmoor {
namespace {

using Words = std::vector<std::string_view>;

TEST(Options, TakeASizeAmongOthers) {
  const Options options = parseOptions(Words{"--size", "1024x600", "--fullscreen"});
  EXPECT_EQ(options.size.width, 1024);
  EXPECT_EQ(options.size.height, 600);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_FALSE(options.help || options.version);
  EXPECT_FALSE(options.seed);
  // This is the largest unsigned 64-bit number. The refused seeds below include the next one up,
  // so overflow must be an error and not wrap to zero.
  EXPECT_EQ(parseOptions(Words{"--seed", "18446744073709551615"}).seed, 18446744073709551615U);
}

TEST(Options, RefuseWhatMakesNoSense) {
  EXPECT_THROW(parseOptions(Words{"--loud"}), UsageError);
  EXPECT_THROW(parseOptions(Words{"--size"}), UsageError);
  for (const char* seed : {"", "-1", "7up", "18446744073709551616"}) {
    EXPECT_THROW(parseOptions(Words{"--seed", seed}), UsageError) << seed;
  }
  EXPECT_THROW(parseOptions(Words{"--seed"}), UsageError);
  // Besides missing, zero and negative sides, the list has a third side, a number too large for a
  // 32-bit int, and 9000, which is readable but still refused as too wide.
  for (const char* size :
       {"", "800", "800x", "x480", "0x480", "800x-480", "800x480x2", "99999999999x480", "9000x480"}) {
    EXPECT_THROW(parseOptions(Words{"--size", size}), UsageError) << size;
  }
}

TEST(WebLink, OnlyHttpAndHttpsPass) {
  EXPECT_NO_THROW(requireWebLink("http://example.com"));
  EXPECT_NO_THROW(requireWebLink("https://example.com/games?kind=a&page=2"));
  // The near misses matter most: a scheme that merely begins with http, a leading blank, and a
  // line break after a good address.
  for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", "httpx://example.com",
                          " http://example.com", "http://example.com/\nreboot"}) {
    EXPECT_THROW(requireWebLink(url), SecurityError) << url;
  }
}

}  // namespace
}  // namespace duskmoor
