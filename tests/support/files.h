// Texts the tests compare with: a file's bytes, and the built-in document's lines as shown; and
// a file's bytes set by a test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace meridane {

// Every byte of the file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Makes the file hold exactly these bytes, creating it when needed.
void write_file(const std::filesystem::path& path, const std::string& bytes);

// The document's lines as the reader shows them: each data line without its quotes.
std::vector<std::string> document_lines();

}  // namespace meridane
