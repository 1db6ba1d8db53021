#pragma once
// Colours as 32-bit values with red in the low byte, green next and blue in
// the third (0x00BBGGRR), with the names the demonstrations use.

#include <cstdint>

namespace shell {

using TColor = std::uint32_t;

constexpr TColor Rgb(int r, int g, int b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clMaroon = Rgb(128, 0, 0);
constexpr TColor clGreen = Rgb(0, 128, 0);
constexpr TColor clOlive = Rgb(128, 128, 0);
constexpr TColor clNavy = Rgb(0, 0, 128);
constexpr TColor clPurple = Rgb(128, 0, 128);
constexpr TColor clTeal = Rgb(0, 128, 128);
constexpr TColor clGray = Rgb(128, 128, 128);
constexpr TColor clSilver = Rgb(192, 192, 192);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clLime = Rgb(0, 255, 0);
constexpr TColor clYellow = Rgb(255, 255, 0);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clFuchsia = Rgb(255, 0, 255);
constexpr TColor clAqua = Rgb(0, 255, 255);
constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clMoneyGreen = Rgb(192, 220, 192);
constexpr TColor clCream = Rgb(255, 251, 240);
constexpr TColor clMedGray = Rgb(160, 160, 164);
constexpr TColor clSkyBlue = Rgb(166, 202, 240);
// The button-face colour of dialogs (the style the suite sets up uses this value).
constexpr TColor clBtnFace = Rgb(240, 240, 240);

}  // namespace shell
