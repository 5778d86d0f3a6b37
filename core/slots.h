#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace korvane {

// The number printed on a shim: its thickness in hundredths of a millimetre.
using ShimNumber = std::int32_t;

// Valve slots are numbered 1 to 16: slot = 4 * (cylinder - 1) + k with
// k = 1 exhaust I, 2 exhaust II, 3 intake I, 4 intake II.
inline constexpr int kSlots = 16;

// k is the valve's place within its cylinder, 1..4, in the order above.
constexpr int SlotOf(int cylinder, int k) { return 4 * (cylinder - 1) + k; }

constexpr int CylinderOf(int slot) { return (slot - 1) / 4 + 1; }
constexpr bool IsExhaustSlot(int slot) { return (slot - 1) % 4 < 2; }
constexpr bool IsValveOne(int slot) { return slot % 2 == 1; }

// Slots in use for 1, 2 or 4 cylinders.
constexpr int SlotCount(int cylinderCount) { return 4 * cylinderCount; }

// The slots of one side in report and table order: cylinder 1 I, II, cylinder 2 I, II, ...
inline constexpr std::array<int, 8> kExhaustSlots{1, 2, 5, 6, 9, 10, 13, 14};
inline constexpr std::array<int, 8> kIntakeSlots{3, 4, 7, 8, 11, 12, 15, 16};

// Sixteen values addressed by slot number 1..16, so callers never shift indices.
template <class T>
class SlotArray {
public:
    T& operator[](int slot) { return items_.at(static_cast<std::size_t>(slot - 1)); }
    const T& operator[](int slot) const { return items_.at(static_cast<std::size_t>(slot - 1)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const SlotArray&, const SlotArray&) = default;

private:
    std::array<T, kSlots> items_{};
};

} // namespace korvane
