// The seven colours of a display, in the order every list of them uses.
#pragma once

#include <cstddef>

#include "afx/wintypes.h"

struct DisplayColorSet {
    COLORREF crBackground;
    COLORREF crLabel;
    COLORREF crLabelBk;
    COLORREF crAxis;
    COLORREF crGraph;
    COLORREF crHighlight;
    COLORREF crHighlightBk;
};

// What a display starts with when nobody gives it colours.
constexpr DisplayColorSet kDefaultDisplayColors = {0x000000, 0x00FF00, 0x000000, 0x00FF00,
                                                   0x00FF00, 0x0000FF, 0x808080};

// The set's fields in their order.
constexpr COLORREF DisplayColorSet::*kDisplayColorSetFields[] = {
    &DisplayColorSet::crBackground, &DisplayColorSet::crLabel, &DisplayColorSet::crLabelBk,
    &DisplayColorSet::crAxis,       &DisplayColorSet::crGraph, &DisplayColorSet::crHighlight,
    &DisplayColorSet::crHighlightBk};
constexpr size_t kDisplayColorCount =
    sizeof kDisplayColorSetFields / sizeof *kDisplayColorSetFields;

// The colour fields of a class that keeps the seven colours one by one under
// names of its own, listed in the set's order, so that one copy each way
// serves every such class.
template <class T> using DisplayColorFields = COLORREF T::*const[kDisplayColorCount];

template <class T>
void SetColorFields(T& object, const DisplayColorFields<T>& fields, const DisplayColorSet& colors) {
    for (size_t i = 0; i < kDisplayColorCount; ++i)
        object.*fields[i] = colors.*kDisplayColorSetFields[i];
}

template <class T>
DisplayColorSet GetColorFields(const T& object, const DisplayColorFields<T>& fields) {
    DisplayColorSet colors = {};
    for (size_t i = 0; i < kDisplayColorCount; ++i)
        colors.*kDisplayColorSetFields[i] = object.*fields[i];
    return colors;
}
