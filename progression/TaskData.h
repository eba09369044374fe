#pragma once
// TaskData: one daily task's state for today, shared by both game scenes.
// - Every setter stores its value at once under a key of the task id alone.
// - The need is drawn from the row's `num`: one whole number, or "min,max" giving min <= need < max. A need is
//   never below 1, so a broken row can never pay at once; a row that does not read (or a range whose maximum is
//   not above its minimum) is logged, and the need it leaves is kept in memory only, so the next load draws again.
// - A stored need of 0 means "not drawn yet": Load draws one.
#include <optional>

class TaskData {
public:
    explicit TaskData(int id) : id(id) {}

    // Reads the stored state, drawing a need when none is stored.
    void Load();
    // Draws today's need from the row and stores it.
    void CountTaskNeed();
    // A new day: no progress, not claimed, a new need.
    void Reset();
    void Save();
    bool CheckTaskIsCanReceive() const { return curProgress >= taskNeed; }

    int ID() const { return id; }
    int CurProgress() const { return curProgress; }
    void SetCurProgress(int value);
    bool IsReceive() const { return isReceive; }
    void SetIsReceive(bool value);
    int TaskNeed() const { return taskNeed; }
    void SetTaskNeed(int value);

private:
    std::optional<int> DrawNeed() const;

    int id;
    int curProgress = 0;
    bool isReceive = false;
    int taskNeed = 0;
};
