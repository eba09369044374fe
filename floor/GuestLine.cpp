/*
 * Keeps guests in order and lets a guest find its place from its own ticket. Join and Leave change
 * the list and renumber it under a new stamp; PlaceOf takes the answer from a ticket that bears
 * this stamp and otherwise searches the list.
 */
#include "floor/GuestLine.h"

#include "floor/GuestController.h"

#include <algorithm>

namespace {

std::uint64_t NewStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

GuestLine::GuestLine() : stamp(NewStamp()) {}

void GuestLine::Join(GuestController& guest) {
    if (Holds(guest)) return;
    guests.emplace_back(&guest);
    Restamp();
}

void GuestLine::Leave(GuestController& guest) {
    const int at = PlaceOf(guest);
    if (at < 0) return;
    guests.erase(guests.begin() + at);
    Restamp();
    // Written after Restamp, whose loop no longer reaches this guest: -1 under the new stamp
    // answers PlaceOf without a search.
    guest.lineTicket.place = -1;
    guest.lineTicket.stamp = stamp;
}

int GuestLine::PlaceOf(const GuestController& guest) const {
    const Ticket& ticket = guest.lineTicket;
    return ticket.stamp == stamp ? ticket.place : Search(guest);
}

int GuestLine::Search(const GuestController& guest) const {
    const auto found = std::ranges::find_if(guests, [&](const auto& entry) { return entry.Get() == &guest; });
    return found == guests.end() ? -1 : static_cast<int>(found - guests.begin());
}

void GuestLine::Restamp() {
    stamp = NewStamp();
    for (std::size_t i = 0; i < guests.size(); ++i) {
        if (GuestController* guest = guests[i].Get()) {
            guest->lineTicket.place = static_cast<int>(i);
            guest->lineTicket.stamp = stamp;
        }
    }
}
