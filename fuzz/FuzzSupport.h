#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the application objects the readers expect, made
// once, and the check that stops the run when a read value does not survive a write.

// Creates the application (offscreen) unless the target made one of its own (with
// widgets), registers the variant types and publishes the application descriptor;
// safe to call more than once.
void FuzzInitialize();

// Gives a fuzzing run the target's own length limit, from its LLVMFuzzerInitialize,
// which libFuzzer calls before it reads its flags: without one it takes the largest
// seed's length, at least 4,096 bytes, however long the inputs must be to reach what
// the target is for. A -max_len on the command line wins, and a run of single files
// (a crash replayed) is left alone, since libFuzzer would cut a longer file short.
void FuzzDefaultMaxLen(int* argc, char*** argv, int maxLen);

// Ends the run with a message when the condition fails, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition) FuzzCheck((condition), #condition, __FILE__, __LINE__)
void FuzzCheck(bool condition, const char* text, const char* file, int line);

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}
