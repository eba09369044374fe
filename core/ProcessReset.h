#pragma once
// ProcessReset: how one holder of process-wide state is put back as a new process has it.
// - Each holder makes one ProcessReset at namespace scope in the file that defines its state, so the reset is
//   registered wherever the state is linked in.
// - ResetAll runs every registered reset. The game's setup calls it before it binds a game, and every test
//   fixture that stands for a new process calls it when it starts and when it ends.
// - A reset touches its own holder only; resets run in no particular order.
class ProcessReset {
public:
    explicit ProcessReset(void (*reset)());
    ProcessReset(const ProcessReset&) = delete;
    ProcessReset& operator=(const ProcessReset&) = delete;

    static void ResetAll();
};
