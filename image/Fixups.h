// Channel-reference fix-ups: zones, scan lists and roam lists name channels by their position in a
// channel table, so deleting a channel (every later channel moves down one place) or taking a
// digital channel out of IP Site Connect must be followed in those lists.
//
// Only zones 0..4 are looked at (records 5..31 are never touched). Member counts are clipped to
// their table (100 zone members, 10 scan or roam members) before any loop; the stored count itself
// is only ever lowered, by the number of members removed. Every entry that names the channel goes, so a
// list never ends up naming a channel the user did not put there. A position outside 0..511 names no
// channel and changes nothing.
#pragma once

#include "image/ADData.h"

// A channel of `type` (0 analog, 1 digital) at position `index` is about to leave its table. Call it
// before the table itself is shifted. In each zone and scan list every reference to it is removed
// (later members move up, the count goes down by as many, the freed last slots keep their bytes);
// then every reference of the same type whose position is `index` or above is lowered by one. For a
// digital channel the roam lists follow through DelChaRoam. Roam lists never change for an analog
// channel; references of the other type never change.
void DelCha(ADData& data, int type, int index);

// The roam step of DelCha: in each roam list every member at `index` is removed, then every
// member at `index` or above is lowered by one. Roam members carry no type.
void DelChaRoam(ADData& data, int index);

// A digital channel loses IP Site Connect and may no longer stand in a roam list: every entry
// naming it in each roam list is removed. Nothing is renumbered, since the channel stays in its table.
void DelRoamCha(ADData& data, int index);
