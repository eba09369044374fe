#pragma once
// EnGuestMood: where a guest stands in its visit, from the entry line to the vehicle.
enum class EnGuestMood {
    none = 0,       // in the entry line
    look = 1,       // walking to or standing at its look spot
    want = 2,       // wants the unit's product; can be served
    angry = 3,      // waited too long without being served
    disappoint = 4, // leaves without buying
    satisfied = 5,  // has paid
    wait = 6,       // has ordered; waits for the product
    anxious = 7,    // has waited long for its product
    finish = 8,     // at the head of the exit line, waiting for its vehicle
};
