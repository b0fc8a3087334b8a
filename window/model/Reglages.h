#pragma once

#include <array>
#include <cstddef>
#include <string>

// What the step window offers to choose: its sizes and its pace.
namespace vesk {

// How long the step window shows each step while it plays: the durations
// offered, in milliseconds, the one it starts with, and how each is written
// ("0,25 s").
inline constexpr std::array<int, 6> DureesEtape{250, 500, 1000, 1500, 2000, 3000};
inline constexpr std::size_t DureeParDefaut = 2;
std::string TexteDuree(int millisecondes);

// The sizes the step window may be shown at, in percent of its designed size
// (Ctrl++ and Ctrl+- go from one to the next, Ctrl+0 back to 100), and the
// one that follows or precedes a size in that list, kept within it.
inline constexpr std::array<int, 6> Zooms{100, 125, 150, 175, 200, 250};
int ZoomSuivant(int percent);
int ZoomPrecedent(int percent);

}  // namespace vesk
