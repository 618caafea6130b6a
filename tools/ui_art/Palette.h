#pragma once
// The interface's colours: warm cream paper, tomato red, butter yellow and leaf green, with a
// dark cocoa brown for outlines and text.
namespace ui_art::palette {
constexpr unsigned Cream = 0xFFF6E4;
constexpr unsigned CreamDeep = 0xF4E2C2;
constexpr unsigned Tan = 0xE3C393;
constexpr unsigned Tomato = 0xF2604A;
constexpr unsigned TomatoDark = 0xC8432F;
constexpr unsigned Butter = 0xFFD35A;
constexpr unsigned ButterDark = 0xE2A934;
constexpr unsigned Leaf = 0x74C25E;
constexpr unsigned LeafDark = 0x4F9940;
constexpr unsigned Cocoa = 0x5B3A29;
constexpr unsigned CocoaLight = 0x9B7355;
constexpr unsigned Ash = 0xD8CEC0;
constexpr unsigned AshDark = 0xB9AC9B;
constexpr unsigned White = 0xFFFFFF;
}  // namespace ui_art::palette
