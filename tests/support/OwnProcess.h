#pragma once

namespace moonvale::test {

/// A window on a display of the test's own needs the toolkit started for that display, and the toolkit starts
/// once in a process, for whichever test comes first. Unless the current test is the only one its process runs,
/// this runs it again, alone, in a fresh process of this program, and returns true: the calling process then only
/// reports how that went. In the process that should run the test itself, it returns false.
bool RanInAProcessOfItsOwn();

}  // namespace moonvale::test
