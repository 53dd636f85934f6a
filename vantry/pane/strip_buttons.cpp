/*
 * Keeps the pressed flags of the six caption-strip buttons and turns each mouse event into a
 * StripStep: a bit set of the buttons whose flag changed, plus at most one action. Hit tests go
 * through StripButtonRect, which maps a button to its rectangle in the PaneStrip the pane laid
 * out. The square buttons act on release over the button, while the two move buttons act on the
 * press. Every mouse entry point returns an empty step while the strip is not shown.
 */
#include "vantry/pane/strip_buttons.h"

#include "afx/geometry.h"

namespace {

// The order in these lists decides which button wins in MouseUp and MouseDown when several contain
// the point.
const StripButton kSquareButtons[] = {STRIP_CLOSE, STRIP_UNDOCK, STRIP_OPTIONS, STRIP_DISPLAY_LIST};
const StripButton kMoveButtons[] = {STRIP_UP, STRIP_DOWN};

BOOL IsOn(const StripView& view, StripButton button, POINT pt) {
    return CRect(StripButtonRect(view.strip, button)).PtInRect(pt);
}

} // namespace

const RECT& StripButtonRect(const PaneStrip& strip, StripButton button) {
    switch (button) {
    case STRIP_CLOSE:
        return strip.rcClose;
    case STRIP_UNDOCK:
        return strip.rcUndock;
    case STRIP_OPTIONS:
        return strip.rcOptions;
    case STRIP_DISPLAY_LIST:
        return strip.rcDisplayList;
    case STRIP_UP:
        return strip.rcUp;
    case STRIP_DOWN:
        return strip.rcDown;
    // STRIP_NONE and STRIP_BUTTON_COUNT land here; PtInRect excludes the right and bottom edges,
    // so no point lies in this zero-size rectangle.
    default:
        // What is no button covers nothing.
        static const RECT rcNone = {0, 0, 0, 0};
        return rcNone;
    }
}

BOOL StripButtonEnabled(const StripView& view, StripButton button) {
    if (button == STRIP_UP)
        return view.bCanScrollUp;
    if (button == STRIP_DOWN)
        return view.bCanScrollDown;
    return TRUE;
}

RECT StripGlyphRect(PaneOrientation orientation, StripButton button, const RECT& rcButton) {
    POINT ptOffset = {1, 1};
    SIZE size = {8, 8};
    // For example, in a vertical pane a move button at (0,0) gets its glyph at (2,1)-(18,9), while
    // a square button's glyph spans (1,1)-(9,9).
    if (button == STRIP_UP || button == STRIP_DOWN) {
        if (orientation == VERTICAL) {
            ptOffset = {2, 1};
            size = {16, 8};
        } else {
            ptOffset = {1, 2};
            size = {8, 16};
        }
    }
    const LONG x = rcButton.left + ptOffset.x;
    const LONG y = rcButton.top + ptOffset.y;
    return {x, y, x + size.cx, y + size.cy};
}

void CStripButtons::SetPressed(StripButton button, BOOL bPressed, StripStep& step) {
    // The flag is normalized to 0 or 1, so any nonzero BOOL compares equal to a stored TRUE; an
    // unchanged flag adds no bit, so its button is not redrawn.
    bPressed = bPressed != FALSE;
    if (m_bPressed[button] == bPressed)
        return;
    m_bPressed[button] = bPressed;
    step.nChanged |= StripBit(button);
}

StripStep CStripButtons::MouseDown(const StripView& view, POINT pt) {
    StripStep step = {0, STRIP_NONE};
    if (!view.bShown)
        return step;
    // A press also clears the square buttons not under pt, so a flag left over from an earlier
    // press is dropped.
    for (StripButton button : kSquareButtons)
        SetPressed(button, IsOn(view, button, pt), step);
    // Only the first enabled move button under pt is pressed, and the return skips the rest; a
    // disabled one under pt stays released and nothing acts.
    for (StripButton button : kMoveButtons) {
        if (StripButtonEnabled(view, button) && IsOn(view, button, pt)) {
            SetPressed(button, TRUE, step);
            step.action = button;
            return step;
        }
    }
    return step;
}

StripStep CStripButtons::MouseMove(const StripView& view, POINT pt, BOOL bLeftDown) {
    StripStep step = {0, STRIP_NONE};
    if (!view.bShown)
        return step;
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        const StripButton button = (StripButton)i;
        // This loop only clears flags: a pressed button is released once the left button is up or
        // pt is off it.
        if (m_bPressed[button] && !(bLeftDown && IsOn(view, button, pt)))
            SetPressed(button, FALSE, step);
    }
    return step;
}

StripStep CStripButtons::MouseUp(const StripView& view, POINT pt) {
    StripStep step = {0, STRIP_NONE};
    if (!view.bShown)
        return step;
    for (StripButton button : kSquareButtons) {
        if (m_bPressed[button] && IsOn(view, button, pt)) {
            SetPressed(button, FALSE, step);
            step.action = button;
            return step;
        }
    }
    for (StripButton button : kMoveButtons) {
        // A pressed move button released away from its rectangle keeps its flag until a later
        // MouseMove or Leave clears it.
        if (m_bPressed[button] && IsOn(view, button, pt))
            SetPressed(button, FALSE, step);
    }
    return step;
}

StripStep CStripButtons::Leave(const StripView& view) {
    StripStep step = {0, STRIP_NONE};
    if (!view.bShown)
        return step;
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i)
        SetPressed((StripButton)i, FALSE, step);
    return step;
}

StripButton StripTipButton(const StripView& view, POINT pt) {
    if (!view.bShown)
        return STRIP_NONE;
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        const StripButton button = (StripButton)i;
        // The same enabled test as MouseDown applies here, so no tip appears over a move button
        // that would not act.
        if (StripButtonEnabled(view, button) && IsOn(view, button, pt))
            return button;
    }
    return STRIP_NONE;
}

const char* StripTipText(StripButton button) {
    static const char* const kTexts[STRIP_BUTTON_COUNT] = {"Close",
                                                           "Undock",
                                                           "Options",
                                                           "Show display list",
                                                           "Move display list up",
                                                           "Move display list down"};
    // This catches STRIP_NONE and any number cast from outside the enum; kTexts is indexed in enum
    // order.
    if (button < 0 || button >= STRIP_BUTTON_COUNT)
        return nullptr;
    return kTexts[button];
}
