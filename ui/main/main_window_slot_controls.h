/*
 * Maps each valve slot and each cylinder to the objectName strings of the main window controls
 * bound to it, as compile-time tables that the two lookup functions turn 1-based numbers into rows
 * of. The names carry no order of their own (cylinder 3's input group is GroupBox5, cylinder 4's
 * is GroupBox4), so controls are best reached through these tables rather than by counting names.
 * The same strings also appear in the caption and hint lists of main_window_texts.cpp, so renaming
 * a control means changing both places.
 */
#pragma once

#include "core/slots.h"

#include <array>
#include <cstddef>

namespace korvane {

// The object names of the seven controls bound to one valve slot.
struct SlotControlNames {
    // Each row of kSlotControlNames gives its seven names in this member order, so adding or
    // moving a member here changes what every row's entries mean.
    const char* measuredField;
    const char* shimNumberSelector;
    const char* thicknessField;
    const char* deviationLabel;
    const char* installedLabel;
    const char* recommendedLabel;
    const char* deviationAfterLabel;
};

// Slots 1 to 16 in order; use SlotControlNamesOf(slot) to address by slot.
inline constexpr std::array<SlotControlNames, kSlots> kSlotControlNames{{
    {"MaskEdit3", "ComboBox1", "MaskEdit8", "Label20", "Label33", "Label39", "Label45"},
    {"MaskEdit4", "ComboBox2", "MaskEdit6", "Label12", "Label34", "Label40", "Label46"},
    {"MaskEdit9", "ComboBox3", "MaskEdit11", "Label28", "Label35", "Label42", "Label51"},
    {"MaskEdit14", "ComboBox4", "MaskEdit13", "Label26", "Label36", "Label43", "Label52"},
    {"MaskEdit10", "ComboBox5", "MaskEdit12", "Label71", "Label76", "Label82", "Label88"},
    {"MaskEdit16", "ComboBox6", "MaskEdit15", "Label69", "Label77", "Label83", "Label89"},
    {"MaskEdit17", "ComboBox7", "MaskEdit18", "Label74", "Label78", "Label85", "Label91"},
    {"MaskEdit20", "ComboBox8", "MaskEdit19", "Label72", "Label79", "Label86", "Label92"},
    {"MaskEdit21", "ComboBox9", "MaskEdit22", "Label135", "Label140", "Label146", "Label152"},
    {"MaskEdit24", "ComboBox10", "MaskEdit23", "Label133", "Label141", "Label147", "Label153"},
    {"MaskEdit25", "ComboBox11", "MaskEdit26", "Label138", "Label142", "Label149", "Label155"},
    {"MaskEdit28", "ComboBox12", "MaskEdit27", "Label136", "Label143", "Label150", "Label156"},
    {"MaskEdit29", "ComboBox13", "MaskEdit30", "Label159", "Label164", "Label170", "Label176"},
    {"MaskEdit32", "ComboBox14", "MaskEdit31", "Label157", "Label165", "Label171", "Label177"},
    {"MaskEdit33", "ComboBox15", "MaskEdit34", "Label162", "Label166", "Label173", "Label179"},
    {"MaskEdit36", "ComboBox16", "MaskEdit35", "Label160", "Label167", "Label174", "Label180"},
}};

// Turns a 1-based slot into its row: slot 3 reads index 2, whose measured field is MaskEdit9. The
// caller must keep slot within 1 to kSlots, because std::array's operator[] checks nothing and
// slot 0 turns into a huge size_t index.
constexpr const SlotControlNames& SlotControlNamesOf(int slot)
{
    return kSlotControlNames[static_cast<std::size_t>(slot - 1)];
}

// The caption labels of one cylinder's input group, in the order they stand
// from top to bottom.
struct InputCaptionNames {
    // Rows of kCylinderGroupNames fill these in member order: header, measured, installed and
    // thickness captions for exhaust, then the same four for intake.
    const char* exhaustHeader;
    const char* exhaustMeasured;
    const char* exhaustInstalled;
    const char* exhaustThickness;
    const char* intakeHeader;
    const char* intakeMeasured;
    const char* intakeInstalled;
    const char* intakeThickness;
};

// The caption labels of one cylinder's results group, top to bottom.
struct ResultCaptionNames {
    const char* exhaustDeviation;
    const char* exhaustInstalled;
    const char* exhaustToInstall;
    const char* exhaustAfterChange;
    const char* intakeDeviation;
    const char* intakeInstalled;
    const char* intakeToInstall;
    const char* intakeAfterChange;
};

// One cylinder's input and results group boxes, together with the caption labels inside each.
struct CylinderGroupNames {
    const char* inputGroup;
    const char* resultGroup;
    InputCaptionNames inputCaptions;
    ResultCaptionNames resultCaptions;
};

// Cylinders 1 to 4; use CylinderGroupNamesOf(cylinder) to address by cylinder.
inline constexpr std::array<CylinderGroupNames, 4> kCylinderGroupNames{{
    {"GroupBox2", "GroupBox6",
     {"Label5", "Label13", "Label17", "Label18", "Label3", "Label4", "Label6", "Label7"},
     {"Label11", "Label32", "Label38", "Label44", "Label27", "Label37", "Label41", "Label50"}},
    {"GroupBox3", "GroupBox7",
     {"Label29", "Label30", "Label31", "Label49", "Label59", "Label60", "Label61", "Label62"},
     {"Label70", "Label75", "Label81", "Label87", "Label73", "Label80", "Label84", "Label90"}},
    {"GroupBox5", "GroupBox8",
     {"Label93", "Label94", "Label95", "Label96", "Label103", "Label104", "Label105", "Label106"},
     {"Label134", "Label139", "Label145", "Label151", "Label137", "Label144", "Label148", "Label154"}},
    {"GroupBox4", "GroupBox9",
     {"Label113", "Label114", "Label115", "Label116", "Label123", "Label124", "Label125", "Label126"},
     {"Label158", "Label163", "Label169", "Label175", "Label161", "Label168", "Label172", "Label178"}},
}};

// 1-based like SlotControlNamesOf: cylinder 4 reads index 3, whose input group is GroupBox4 and
// whose results group is GroupBox9. The only valid cylinders are 1 to 4.
constexpr const CylinderGroupNames& CylinderGroupNamesOf(int cylinder)
{
    return kCylinderGroupNames[static_cast<std::size_t>(cylinder - 1)];
}

} // namespace korvane
