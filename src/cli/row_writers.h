// The writers of each format, behind row_writer().
#pragma once

#include <memory>
#include <span>

#include "cli/row_format.h"

namespace meridane::cli {

std::unique_ptr<RowWriter> text_row_writer(std::span<const Column> columns);
std::unique_ptr<RowWriter> csv_row_writer(std::span<const Column> columns);
std::unique_ptr<RowWriter> json_row_writer(std::span<const Column> columns);

}  // namespace meridane::cli
