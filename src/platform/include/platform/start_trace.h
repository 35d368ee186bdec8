#pragma once
// Marks of the start-up's parts (and of each browser page made and loaded),
// for finding where a slow start spends its time. Off unless the environment
// sets TESSALY_START_TRACE: then each mark writes one line to the standard
// error, "start-trace <ms> <part>", the milliseconds on the monotonic clock,
// which the process that started the program can compare with its own.

namespace plat {

void MarkStartPart(const char* part);

}  // namespace plat
