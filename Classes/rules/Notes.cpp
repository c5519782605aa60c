/*
 * Formats text through a fixed stack buffer, where vsnprintf cuts longer text and still terminates
 * it.
 */
#include "rules/Notes.h"

#include <cstdarg>
#include <cstdio>

std::string formatLine(const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    return line;
}
