#include "calculator/built_in_data.h"

#include "calculator/document.h"
#include "classic/ephemeris_data.h"

namespace meridane {

std::vector<std::string> built_in_data_lines() {
  std::vector<std::string> lines = ephemeris_data_lines();
  lines.emplace_back(kStartOfDocumentItem);
  const std::vector<std::string>& document = documentation_data_lines();
  lines.insert(lines.end(), document.begin(), document.end());
  lines.emplace_back(kEndOfDocumentItem);
  return lines;
}

DataStream built_in_data_stream() { return DataStream(built_in_data_lines()); }

}  // namespace meridane
