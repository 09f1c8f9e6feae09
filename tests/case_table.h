// Test helper: reads the tables of cases under tests/data/, which tests in
// other languages read too: UTF-8, tab-separated, '#' lines and blank
// lines skipped, and the first other line the columns' names.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korean_numeral.h"

struct case_row {
  std::size_t line = 0;  // in the file, from 1
  std::vector<std::string> fields;
};

struct case_table {
  std::string name;
  std::vector<std::string> columns;
  std::vector<case_row> rows;

  // The field of `row` in the column named `column`.
  [[nodiscard]] const std::string& at(const case_row& row, std::string_view column) const {
    const auto found = std::find(columns.begin(), columns.end(), column);
    if (found == columns.end()) {
      throw std::invalid_argument(name + " has no column " + std::string(column));
    }
    return row.fields[static_cast<std::size_t>(found - columns.begin())];
  }

  // "numbers.tsv:12", for a failure's trace.
  [[nodiscard]] std::string where(const case_row& row) const {
    return name + ":" + std::to_string(row.line);
  }
};

inline std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// The table tests/data/`name`; throws where it cannot be read or a row
// has not one field for each column.
inline case_table read_case_table(const std::string& name) {
  std::ifstream in(std::string(KOREAN_NUMERAL_TEST_DATA) + "/" + name);
  if (!in) {
    throw std::runtime_error("cannot read tests/data/" + name);
  }
  case_table table{name, {}, {}};
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::vector<std::string> fields = split_fields(line);
    if (table.columns.empty()) {
      table.columns = std::move(fields);
    } else if (fields.size() != table.columns.size()) {
      throw std::runtime_error(name + ":" + std::to_string(number) + ": " +
                               std::to_string(fields.size()) + " fields for " +
                               std::to_string(table.columns.size()) + " columns");
    } else {
      table.rows.push_back({number, std::move(fields)});
    }
  }
  return table;
}

// The styles by the names the tables give them.
inline std::optional<korean_numeral::numeral_style> style_named(std::string_view name) {
  using korean_numeral::numeral_style;
  constexpr std::array<std::pair<std::string_view, numeral_style>, 6> styles = {{
      {"hangul", numeral_style::hangul},
      {"spaced", numeral_style::spaced},
      {"mixed", numeral_style::mixed},
      {"financial", numeral_style::financial},
      {"native", numeral_style::native},
      {"ordinal", numeral_style::ordinal},
  }};
  for (const auto& [style_name, style] : styles) {
    if (style_name == name) {
      return style;
    }
  }
  return std::nullopt;
}
