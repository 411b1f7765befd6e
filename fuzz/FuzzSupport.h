#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the application objects the readers expect, made
// once, and the check that stops the run when a read value does not survive a write.

// Creates the application (offscreen), registers the variant types and publishes the
// application descriptor; safe to call more than once.
void FuzzInitialize();

// Ends the run with a message when the condition fails, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition) FuzzCheck((condition), #condition, __FILE__, __LINE__)
void FuzzCheck(bool condition, const char* text, const char* file, int line);

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}
