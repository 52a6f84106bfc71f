#pragma once

#include <string>

/// Reads a table of case descriptions that the `csvController` holds. Cases and answers count from 0.
class ZXLevelsDes {
public:
    static ZXLevelsDes& GetInstance();

    /// The table is loaded through the `csvController`.
    void loadCSV() const {}

    int GetGameSeriNum(int level) const;
    std::string GetGameDescription(int level) const;
    /// 3 or 4.
    int GetGameAnswerCount(int level) const;
    std::string GetZhenXiangQuestion(int level, int answerIndex) const;
    std::string GetZhenXiangDescription(int level, int answerIndex) const;
    std::string GetZhenXiangTip(int level, int answerIndex) const;
    /// Shares its cell with the fourth answer's description.
    std::string GetZhenXiangExplan(int level) const;
};
