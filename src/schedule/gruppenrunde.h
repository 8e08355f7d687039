#pragma once

// The group-round scheduler places a round's cells through a running record
// of the grid (the lowest free court of each slot and who plays in it)
// instead of scanning the slots for every game (Runde::paarung_einplanen);
// both must place exactly the same cells.

// For its lifetime every cell of the group-round scheduler is placed step by
// step with Runde::paarung_einplanen, so that tests can compare the two
// placements. Not nestable.
class SchrittweisePlatzierung {
public:
    SchrittweisePlatzierung();
    ~SchrittweisePlatzierung();
    SchrittweisePlatzierung(const SchrittweisePlatzierung&) = delete;
    SchrittweisePlatzierung& operator=(const SchrittweisePlatzierung&) = delete;
};
