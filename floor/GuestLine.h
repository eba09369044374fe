#pragma once
// GuestLine: one line of guests on a floor (the entry line or the exit line), first guest first.
// - Join appends a guest not in the line yet; Leave takes a guest out wherever it stands; nothing else changes
//   the line. A guest stands in a line once at most.
// - PlaceOf is the guest's place, 0 at the head, or -1 when it stands not in this line; Heads is place 0.
// - A guest finds its place without the line being walked: every change writes on the ticket of each guest of
//   the line, and of the one leaving it, its place and the line's new stamp, unique over all lines. A ticket
//   bearing another stamp (another line's, an older one, none) sends the line to search itself, so the answer
//   is always the line's own.
// - A guest holds one ticket, written only here. A copied ticket is a fresh one: a cloned guest stands in no line.
#include "engine/scene/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class GuestController;

class GuestLine {
public:
    class Ticket {
    public:
        Ticket() = default;
        Ticket(const Ticket&) : Ticket() {}
        Ticket& operator=(const Ticket&) {
            stamp = 0;
            place = -1;
            return *this;
        }

    private:
        friend class GuestLine;
        std::uint64_t stamp = 0; // lines stamp from 1 on
        int place = -1;
    };

    GuestLine();

    void Join(GuestController& guest);
    void Leave(GuestController& guest);
    int PlaceOf(const GuestController& guest) const;
    bool Heads(const GuestController& guest) const { return PlaceOf(guest) == 0; }
    bool Holds(const GuestController& guest) const { return PlaceOf(guest) >= 0; }
    std::size_t Size() const { return guests.size(); }

private:
    int Search(const GuestController& guest) const;
    void Restamp();

    std::vector<engine::Ref<GuestController>> guests;
    std::uint64_t stamp;
};
