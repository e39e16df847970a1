// Role: the main page's task toasts, told of each completed task as it completes.
#pragma once

#include <string_view>

class TaskMessages {
public:
    static constexpr std::string_view kRoleName = "task messages";
    virtual ~TaskMessages() = default;

    // Shows the message of a task just completed while the main page's in-run layer is shown; false when it is
    // not shown, and the message then waits for the main page.
    virtual bool ShowMessageTask(int indexTask) = 0;
};
