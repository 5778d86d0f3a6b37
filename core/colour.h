#pragma once

#include <cstdint>

namespace korvane {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// A slot's mark on the valve map: its own colour, or the system's
// button-face colour when the slot keeps its shim.
class SlotColour {
public:
    constexpr SlotColour() = default;
    static constexpr SlotColour ButtonFace() { return SlotColour(); }
    static constexpr SlotColour Of(Rgb rgb) { return SlotColour(rgb); }

    constexpr bool isButtonFace() const { return buttonFace_; }
    constexpr Rgb rgb() const { return rgb_; } // meaningful only when !isButtonFace()

    friend constexpr bool operator==(SlotColour, SlotColour) = default;

private:
    constexpr explicit SlotColour(Rgb rgb) : buttonFace_(false), rgb_(rgb) {}
    bool buttonFace_ = true;
    Rgb rgb_{};
};

} // namespace korvane
