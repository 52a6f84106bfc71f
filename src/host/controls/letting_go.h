#pragma once

/// The desktop's hand lets go of a level that is over: the fingers it pinned lift, the phone is put straight and its
/// screen brightened again, so that no finger mark or note of the phone lies over the screen that follows. A real
/// phone is left as it is held.
void LetGoOfTheLevel();
