#include "foundation/tables/csv_controller.h"

#include <fstream>
#include <sstream>

void csvController::loadFile(const std::string& path, const std::string& fileName) {
    arrayData.clear();
    const std::string fullPath = Format("{}/{}", path, fileName);
    logs::Debug("csvController.file_url {}", fullPath);
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) return logs::Debug("csvController.File cannot find ! ");
    logs::Debug("csvController.File Find in {}", fullPath);

    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = ReplaceAll(ReplaceAll(bytes.str(), "\r\n", "\n"), "\r", "\n");
    readByText(text);
    // In a file a line break ends a line; it does not begin another.
    if (text.empty() || text.ends_with('\n')) arrayData.pop_back();
}

void csvController::readByText(std::string_view txt) {
    arrayData.clear();
    for (const std::string& line : Split(txt, '\n')) arrayData.push_back(Split(line, ','));
}

std::string csvController::getString(int row, int col) const {
    if (row >= arrayData.Count()) return "error_row_data";
    if (col >= arrayData[row].Count()) return "error_collom_data";
    return arrayData[row][col];
}

int csvController::getInt(int row, int col) const {
    if (row >= arrayData.Count()) return -1;
    if (col >= arrayData[row].Count()) return -2;
    return ParseInt(arrayData[row][col]);
}
