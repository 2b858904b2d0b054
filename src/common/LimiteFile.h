#pragma once

// A write beyond the process's limit on the size of a file (ulimit -f) sends
// the signal SIGXFSZ, which ends the program unless it is ignored. Ignored,
// such a write fails like any other (EFBIG), and the save that made it says
// so and leaves its file as it was. Called first thing in main(), before any
// file is written.
void ignoraLimiteDimensioneFile();
