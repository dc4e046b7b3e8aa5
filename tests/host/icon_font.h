#pragma once

#include <string>

/// A tiny TrueType font of the face "Tarvo Icon UbrPlugin". Its cell is one em high, and each of its digits
/// is a square and advances by two ems.
std::string makeIconFont();
