#pragma once

#include <string>
#include <vector>

#include "runtime/DrawList.h"

namespace duskmoor::sheet {

struct Cell {
  std::string caption;
  DrawList sprites;
  std::vector<std::pair<std::string, Rect>> areas;
};

// Cells of one row show one thing at different moments, so they share their frame of view.
using Row = std::vector<Cell>;

void writeSheet(const std::string& file, const std::vector<Row>& rows, double zoom);

}  // namespace duskmoor::sheet
