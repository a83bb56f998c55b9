// What the process holds, for the day lines of a long run: the peak resident memory the system
// saw, and the heap the game has allocated and not yet freed. Under the address sanitizer the
// two part ways: freed blocks wait in its quarantine and its allocator keeps what it once
// mapped, so the resident peak climbs while the game's heap stays level; the heap figure is the
// one that tells whether the game itself grows.
#pragma once

namespace autoplay {

// The process's peak resident memory (Linux's VmHWM) in kilobytes, 0 where it cannot be read.
long peakKilobytes();
// The bytes allocated and not freed, in kilobytes: the sanitizer allocator's count when it runs,
// else the C library's (small blocks and mapped ones); 0 where neither can be asked.
long heapInUseKilobytes();

}  // namespace autoplay
