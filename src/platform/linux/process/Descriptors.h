#pragma once

// Keeping this process's descriptors from the programs it starts, on any
// kernel: close_range where there is one, and otherwise a walk over the
// descriptors that are open, found without /proc.

// Marks every descriptor from `first` on close-on-exec.
void MarkCloseOnExecFrom(int first);

// Closes every descriptor from `first` on but `kept` (-1 for none).
void CloseFromBut(int first, int kept);
