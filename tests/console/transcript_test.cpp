#include "console/transcript.h"

#include <gtest/gtest.h>

namespace meridane {
namespace {

TEST(Transcript, WritesAFormFeedOnlyForAClearingThatFollowsOutput) {
  Transcript transcript;
  transcript.screen_cleared();  // nothing written since the start
  transcript.character_written('a');
  transcript.line_moved();
  transcript.screen_cleared();
  transcript.screen_cleared();  // nothing written since the last form feed
  transcript.line_moved();
  transcript.screen_cleared();
  EXPECT_EQ(transcript.take(), "a\n\f\n\f");
  EXPECT_EQ(transcript.take(), "");
  transcript.screen_cleared();  // still nothing written since the last form feed
  transcript.character_written('b');
  EXPECT_EQ(transcript.take(), "b");
}

}  // namespace
}  // namespace meridane
