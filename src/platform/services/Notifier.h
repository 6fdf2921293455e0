#pragma once

#include <string>

// Local notifications scheduled after a delay, by id. Scheduling an id again replaces it.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void ScheduleNotification(int id, float delaySeconds, const std::string& title,
                                      const std::string& message) = 0;
    virtual void CancelNotification(int id) = 0;
};
