// The buttons of the docked pane's caption strip: which are pressed, what a
// mouse step does to them, which one acts, and the tooltip over each. No
// window is touched here; the pane draws and carries out the actions.
#pragma once

#include "afx/wintypes.h"

#include "vantry/pane/pane_layout.h"

// In the order in which a click and the tooltip look for them.
enum StripButton {
    STRIP_NONE = -1,
    STRIP_CLOSE = 0,
    STRIP_UNDOCK,
    STRIP_OPTIONS,
    STRIP_DISPLAY_LIST,
    STRIP_UP,
    STRIP_DOWN,
    STRIP_BUTTON_COUNT
};

// A button's bit in a set of buttons.
inline UINT StripBit(StripButton button) {
    return 1u << button;
}

// The strip as the pane has it now.
struct StripView {
    BOOL bShown;
    PaneStrip strip;
    BOOL bCanScrollUp;
    BOOL bCanScrollDown;
};

const RECT& StripButtonRect(const PaneStrip& strip, StripButton button);
// A move button acts only when the list can move that way; the others always.
BOOL StripButtonEnabled(const StripView& view, StripButton button);
// Where the button's glyph goes inside its face: 8 x 8 for the square
// buttons; the move buttons' arrows lie along the strip.
RECT StripGlyphRect(PaneOrientation orientation, StripButton button, const RECT& rcButton);

// What one mouse step did: the buttons whose pressed flag changed (to be
// redrawn) and the button that acts now, if any. A step with an action ends
// the message; one without leaves it to default processing.
struct StripStep {
    UINT nChanged;
    StripButton action;
};

// The six pressed flags. Every step leaves them alone while the strip is
// not shown.
class CStripButtons {
public:
    // The square buttons take the pressed state of whether pt is on them; a
    // move button that can act is pressed and acts at once.
    StripStep MouseDown(const StripView& view, POINT pt);
    // A pressed button stays pressed only while the left button is held over
    // it; moving back onto it does not press it again.
    StripStep MouseMove(const StripView& view, POINT pt, BOOL bLeftDown);
    // The first square button pressed and under pt is released and acts; the
    // move buttons, which acted on the press, are only released.
    StripStep MouseUp(const StripView& view, POINT pt);
    // The mouse has left the pane: everything is released, nothing acts.
    StripStep Leave(const StripView& view);

    BOOL IsPressed(StripButton button) const { return m_bPressed[button]; }

private:
    void SetPressed(StripButton button, BOOL bPressed, StripStep& step);

    BOOL m_bPressed[STRIP_BUTTON_COUNT] = {};
};

// The button whose tooltip shows at pt: none while the strip is not shown,
// nor over a move button that cannot act.
StripButton StripTipButton(const StripView& view, POINT pt);
// The tooltip text of a button; null for none.
const char* StripTipText(StripButton button);
