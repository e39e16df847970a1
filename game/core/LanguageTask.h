// The task text table: the task list dialog's texts and the text of each of the 160 tasks, in the eleven
// languages. Filled by AllLanguages::Load.
#pragma once

#include "game/core/LanguageText.h"

class LanguageTask {
public:
    LanguageTask() = delete;

    static constexpr int kTasks = 160;

    static inline LanguageText taskTitle;
    static inline LanguageText taskNote;
    static inline LanguageText taskMessage;
    static inline LanguageText taskSkipNote;
    static inline LanguageText taskCantSkip;
    static inline LanguageText taskNotEnough;
    static inline LanguageText taskTitleBonus;
    static inline LanguageText taskButSkip;
    // By task number: taskContent[task][indexLanguage].
    static inline LanguageTextTable taskContent;
};
