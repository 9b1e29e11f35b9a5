#include "console/transcript.h"

namespace meridane {

void Transcript::screen_cleared() {
  if (!written_since_form_feed_) return;
  pending_ += kFormFeed;
  written_since_form_feed_ = false;
}

std::string Transcript::take() {
  std::string taken;
  taken.swap(pending_);
  return taken;
}

}  // namespace meridane
