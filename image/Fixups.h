// Reference fix-ups: zones, scan lists and roam lists name channels by their position in a channel
// table, so deleting a channel (every later channel moves down one place) or taking a digital channel
// out of IP Site Connect must be followed in those lists. Digital channels and Rx groups name contacts
// by their position in a contact table, so deleting a contact must be followed there (at the end).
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

// Every channel of `type` leaves its table at once (a change of band): the zones, scan lists and roam
// lists end exactly as deleting the channels one by one from the last to the first with DelCha leaves
// them (the channel pages' Delete All), also in a damaged list, and the table's count becomes 0. The
// records themselves are not touched. A type that names no table changes nothing.
void DelAllCha(ADData& data, int type);

// ---- contacts ---------------------------------------------------------------------------------------
//
// A digital channel names its TX contact in the group table (call type 0) or the private table (any
// other call type); an Rx group names its members in the group table. When a contact leaves, the
// later ones move up a place, and every reference follows its contact: an index above the deleted
// one goes down by one. A reference to the deleted contact itself goes: a channel falls back to the
// all-call contact with group call (group contact 0, which always exists), an Rx group drops the
// member. An index at or past the table's clipped count names no contact and is kept as it is.

enum class ContactTable { Group, Private };

// What DelContact does to one digital channel's TX contact, for a channel record kept outside the
// table (a copy of one); the contact table's count is read from `data`, so call it before the table
// is shifted. Group contact 0 never leaves, and a position outside the table names no contact:
// neither changes anything.
void DelContactOfChannel(const ADData& data, ADDigitalChannel& ch, ContactTable table, int index);

// Contact `index` of `table` is about to leave it: call it before the table itself is shifted, as its
// count is read from the image. Each digital channel up to the clipped channel count follows as
// DelContactOfChannel says (the records past the count are no channels and keep their bytes). For a
// group contact, each of the eight Rx groups (also those past the count of groups in use, whose
// members come back when the group is named again) loses every member naming it, the later members
// moving up, the count going down by as many and the freed last slots keeping their bytes; then its
// members naming later contacts go down by one. Member counts are clipped to the 100 slots first.
void DelContact(ADData& data, ContactTable table, int index);
