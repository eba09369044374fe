#pragma once
// Task: a leaf of a behaviour tree, written by the game.
// - OnStart runs each time the task is entered, then OnUpdate in the same tick.
// - OnUpdate returns Running (called again next tick), Success or Failure (the task is left).
// - OnEnd runs once when the task finishes, or when the tree is stopped while it runs;
//   pausing the tree calls neither OnEnd nor, on resume, OnStart.
// - One task object per tree instance: it may keep per-run fields.
// - A task may stop, pause or destroy its own tree from any of these calls; the tree then
//   does nothing more in that tick. A task that destroys its tree must return at once.
#include "engine/bt/TreeOwner.h"

namespace engine {

class BehaviorTree;

enum class TaskStatus { Running, Success, Failure };

class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

protected:
    // Valid from OnStart on (the tree is set when it is built).
    BehaviorTree& Tree() const { return *tree; }
    const TreeOwner& Owner() const;
    // Game time of the current tick, in seconds.
    double Now() const;

private:
    friend class TreeBuilder;

    // The task's only field: a tick reads each task it visits, so tasks stay small.
    BehaviorTree* tree = nullptr;
};

// Conditionals test, actions act; the tree runs both alike.
class Action : public Task {};
class Conditional : public Task {};

} // namespace engine
