/*
 * Ties the names used in style files to the slots of the colour and font tables.
 * `Style::ReadColors` and `Style::ReadFonts` pass an entry's element name and its id to
 * `Style::IndexOf`, which goes through the table from the top and returns the slot of the first
 * row where both are equal. The slot then indexes `m_colors` or `m_fonts`, depending on which
 * reader asked, so a row's kind and the enumeration of its slot must agree. A slot without a row,
 * such as `SmallFont` or `Color30`, is out of a file's reach and changes only through code.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "style/style_slots.h"

/// The element names of a style file's entries.
inline constexpr std::string_view kBackgroundKind = "background";
// The kind is half of the key: "Button" leads to `ButtonBackground`, `ButtonForeground` or
// `ButtonPen` depending on it. A "foreground" element with the text "FF0000" in a group "Button"
// sets `ButtonForeground` to 0xFFFF0000.
inline constexpr std::string_view kForegroundKind = "foreground";
// The last of the three kinds that `ReadColors` takes for entries. A further colour kind needs its
// place in `isColorKind` too, or its elements would be walked as groups and set nothing. As a pen,
// "Selected" is another name for "ButtonSelected", so whichever comes later in a file wins; as a
// background the two are separate slots.
inline constexpr std::string_view kPenKind = "pen";
// The one kind that `ReadFonts` takes for an entry; to `ReadColors` an element of this name is a
// group like any other. Its slots index `m_fonts`, so a colour slot under this kind would reach
// the wrong table.
inline constexpr std::string_view kFontKind = "font";

/// A name by which a style file reaches a slot.
struct StyleId {
    // One of the four kinds above. `IndexOf` compares the characters, not the addresses. Being a
    // view, it needs text that lives as long as the table, which string literals do.
    std::string_view kind;
    // Unique together with the kind, since a repeated pair further down would never be reached.
    // Case has to match: the pen is "OnScreenText", the font "OnscreenText". An id that is not in
    // the table gives -1, and the reader skips that entry without failing the file.
    std::string_view id;
    /// A `StyleFontSlot` for the kind "font", else a `StyleColor`.
    std::int32_t slot;
};

/// Every name there is. Three slots have two, and "OnScreen" and "Onscreen" are both meant.
// clang-format off
inline constexpr StyleId kStyleIds[] = {
    {kBackgroundKind, "Body",                   BodyBackground},
    {kBackgroundKind, "AlarmTask",              AlarmTaskBackground},
    {kBackgroundKind, "Button",                 ButtonBackground},
    {kBackgroundKind, "ButtonNormal",           ButtonBackground},
    {kBackgroundKind, "ButtonHover",            ButtonHoverBackground},
    {kBackgroundKind, "ButtonSelected",         ButtonSelectedBackground},
    {kBackgroundKind, "ButtonDisabled",         ButtonDisabledBackground},
    {kBackgroundKind, "ButtonFocus",            ButtonFocusBackground},
    {kBackgroundKind, "Selected",               SelectedBackground},
    {kBackgroundKind, "Histogram",              HistogramBackground},
    {kBackgroundKind, "GraphicIcon",            GraphicIconBackground},
    {kForegroundKind, "Text",                   TextForeground},
    {kForegroundKind, "TextDisabled",           TextDisabledForeground},
    {kForegroundKind, "Label",                  LabelForeground},
    {kForegroundKind, "Error",                  ErrorForeground},
    {kForegroundKind, "Button",                 ButtonForeground},
    {kForegroundKind, "ButtonNormal",           ButtonForeground},
    {kForegroundKind, "ButtonHover",            ButtonHoverForeground},
    {kForegroundKind, "ButtonSelected",         ButtonSelectedForeground},
    {kForegroundKind, "ButtonDisabled",         ButtonDisabledForeground},
    {kForegroundKind, "ButtonFocus",            ButtonFocusForeground},
    {kForegroundKind, "AlarmTask",              AlarmTaskForeground},
    {kForegroundKind, "Selected",               SelectedForeground},
    {kForegroundKind, "Histogram",              HistogramForeground},
    {kForegroundKind, "GraphicIcon",            GraphicIconForeground},
    {kForegroundKind, "GraphicMotion",          GraphicMotionForeground},
    {kForegroundKind, "GraphicFlow",            GraphicFlowForeground},
    {kForegroundKind, "CodeText",               CodeTextForeground},
    {kForegroundKind, "CodeComment",            CodeCommentForeground},
    {kForegroundKind, "CodeKeyword",            CodeKeywordForeground},
    {kForegroundKind, "CodeNumber",             CodeNumberForeground},
    {kForegroundKind, "CodeString",             CodeStringForeground},
    {kPenKind,        "Box",                    BoxPen},
    {kPenKind,        "BoxDisabled",            BoxDisabledPen},
    {kPenKind,        "Button",                 ButtonPen},
    {kPenKind,        "ButtonHover",            ButtonHoverPen},
    {kPenKind,        "ButtonSelected",         ButtonSelectedPen},
    {kPenKind,        "Selected",               ButtonSelectedPen},
    {kPenKind,        "ButtonDisabled",         ButtonDisabledPen},
    {kPenKind,        "ButtonFocus",            ButtonFocusPen},
    {kPenKind,        "GraphicInactive",        GraphicInactivePen},
    {kPenKind,        "GraphicActive",          GraphicActivePen},
    {kPenKind,        "GraphicAlarm",           GraphicAlarmPen},
    {kPenKind,        "GraphicNode",            GraphicNodePen},
    {kPenKind,        "GraphicNodeHover",       GraphicNodeHoverPen},
    {kPenKind,        "GraphicFillInsensitive", GraphicFillInsensitivePen},
    {kPenKind,        "GraphicIcon",            GraphicIconPen},
    {kPenKind,        "GraphicFlow",            GraphicFlowPen},
    {kPenKind,        "GraphicTrajectory",      GraphicTrajectoryPen},
    {kPenKind,        "GraphicBaseTrajectory",  GraphicBaseTrajectoryPen},
    {kPenKind,        "GraphicObject",          GraphicObjectPen},
    {kPenKind,        "GraphicObjectSelected",  GraphicObjectSelectedPen},
    {kPenKind,        "GraphicText",            GraphicTextPen},
    {kPenKind,        "GraphicSmoke",           GraphicSmokePen},
    {kPenKind,        "GraphicFlame",           GraphicFlamePen},
    {kPenKind,        "Alarm",                  AlarmPen},
    {kPenKind,        "HistogramDefaultLine",   HistogramDefaultLinePen},
    {kPenKind,        "HistogramAlarmLine",     HistogramAlarmLinePen},
    {kPenKind,        "ShipArea",               ShipAreaPen},
    {kPenKind,        "HorizontalShipArea",     HorizontalShipAreaPen},
    {kPenKind,        "VerticalShipArea",       VerticalShipAreaPen},
    {kPenKind,        "OnScreenCounter",        OnScreenCounterPen},
    {kPenKind,        "OnScreenLabel",          OnScreenLabelPen},
    {kPenKind,        "OnScreenText",           OnScreenTextPen},
    {kFontKind,       "Default",                DefaultFont},
    {kFontKind,       "Title",                  TitleFont},
    {kFontKind,       "Code",                   CodeFont},
    {kFontKind,       "OnscreenCounter",        OnscreenCounterFont},
    {kFontKind,       "OnscreenLabel",          OnscreenLabelFont},
    {kFontKind,       "OnscreenText",           OnscreenTextFont},
};
// clang-format on
