#pragma once

#include "engine/engine.h"

/// One comma-separated table, without quoting or trimming. Rows and columns count from 0.
class csvController {
public:
    List<List<std::string>> arrayData;

    static csvController& GetInstance() { return PerRun<csvController>(); }

    /// A file that cannot be opened leaves the table empty.
    void loadFile(const std::string& path, const std::string& fileName);
    void readByText(std::string_view txt);

    /// "error_row_data" for a missing row, "error_collom_data" for a missing column.
    std::string getString(int row, int col) const;
    /// -1 for a missing row, -2 for a missing column. Throws when the cell is no integer.
    int getInt(int row, int col) const;
};
