/*
 * Tests the strip's mouse handling in CStripButtons, plus its tooltips, hit-testing edges and
 * glyph rectangles. Each sequence case is a script of mouse steps that RunStep replays against a
 * fresh CStripButtons over a strip laid out by ViewOf, in both orientations. Every step's nChanged
 * mask and action are checked, and at the end PressedSet reads back which buttons are still drawn
 * pressed. The masks below use each button's enum value as its bit, the same encoding PressedSet
 * produces, so both can be compared directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_support.h"
#include "vantry/pane/strip_buttons.h"

namespace {

// One bit per button at 1 << its enum value, matching how PressedSet and the nChanged masks encode
// buttons.
const UINT CLOSE = 1u << STRIP_CLOSE;
const UINT UNDOCK = 1u << STRIP_UNDOCK;
const UINT OPTIONS = 1u << STRIP_OPTIONS;
const UINT LIST = 1u << STRIP_DISPLAY_LIST;
const UINT UP = 1u << STRIP_UP;
const UINT DOWN = 1u << STRIP_DOWN;

// The strips of a column docked at a side and of a row docked at the top.
StripView ViewOf(PaneOrientation orientation, BOOL bCanScrollUp, BOOL bCanScrollDown) {
    // A tall narrow window for a column docked at a side and a wide short one for a row docked at
    // the top, so both layouts are exercised.
    const SIZE sizeWindow = orientation == VERTICAL ? SIZE{208, 768} : SIZE{1024, 107};
    return {TRUE, LayOutStrip(orientation, sizeWindow, 2, 2), bCanScrollUp, bCanScrollDown};
}

// The middle of a button, or a point of the pane that no button covers.
POINT On(const StripView& view, StripButton button) {
    // The point (100, 100) must lie outside every button in both layouts; the "elsewhere" cases
    // depend on it.
    if (button == STRIP_NONE)
        return {100, 100};
    const RECT& rc = StripButtonRect(view.strip, button);
    // The centre is found by integer halving, which stays inside any rectangle at least one pixel
    // wide and tall.
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// Packs IsPressed for every button into a mask, bit i for button i, so a whole pressed set
// compares in one EXPECT.
UINT PressedSet(const CStripButtons& buttons) {
    UINT nPressed = 0;
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i)
        if (buttons.IsPressed((StripButton)i))
            nPressed |= 1u << i;
    return nPressed;
}

// LEAVE carries no point: RunStep calls Leave for it after the switch.
enum StepKind { DOWN_AT, MOVE_HELD, MOVE_FREE, UP_AT, LEAVE };

// nChanged is the mask of buttons whose drawn state the step must change; action is the button
// that must act, or STRIP_NONE.
struct Step {
    StepKind kind;
    StripButton at;
    UINT nChanged;
    StripButton action;
};

// nPressedAfter is the mask of buttons still pressed once every step has run.
struct SequenceCase {
    const char* pszName;
    BOOL bCanScrollUp;
    BOOL bCanScrollDown;
    std::vector<Step> steps;
    UINT nPressedAfter;
};

// Turns a scripted step into the matching call at the middle of its button. LEAVE breaks out of
// the switch and reaches the Leave call after it.
StripStep RunStep(CStripButtons& buttons, const StripView& view, const Step& step) {
    const POINT pt = On(view, step.at);
    switch (step.kind) {
    case DOWN_AT:
        return buttons.MouseDown(view, pt);
    case MOVE_HELD:
        return buttons.MouseMove(view, pt, TRUE);
    case MOVE_FREE:
        return buttons.MouseMove(view, pt, FALSE);
    case UP_AT:
        return buttons.MouseUp(view, pt);
    case LEAVE:
        break;
    }
    return buttons.Leave(view);
}

// Together the cases fix these rules. A square button acts only when released over the button it
// was pressed on. A held move off a pressed button releases it, and coming back does not press it
// again. A free move releases any pressed button. A move button acts at once on the press, only
// when it can scroll that way, and stays pressed if released elsewhere. A new press releases the
// old one, and Leave releases without acting.
const SequenceCase kSequences[] = {
    {"full click on Close",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE}, {UP_AT, STRIP_CLOSE, CLOSE, STRIP_CLOSE}},
     0},
    {"each square button acts on its own click",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_UNDOCK, UNDOCK, STRIP_NONE},
      {UP_AT, STRIP_UNDOCK, UNDOCK, STRIP_UNDOCK},
      {DOWN_AT, STRIP_OPTIONS, OPTIONS, STRIP_NONE},
      {MOVE_HELD, STRIP_OPTIONS, 0, STRIP_NONE},
      {UP_AT, STRIP_OPTIONS, OPTIONS, STRIP_OPTIONS},
      {DOWN_AT, STRIP_DISPLAY_LIST, LIST, STRIP_NONE},
      {UP_AT, STRIP_DISPLAY_LIST, LIST, STRIP_DISPLAY_LIST}},
     0},
    // Without a move between them the button stays drawn pressed until the
    // next move with the left button up.
    {"down on Close, up elsewhere",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE},
      {UP_AT, STRIP_NONE, 0, STRIP_NONE},
      {MOVE_FREE, STRIP_NONE, CLOSE, STRIP_NONE}},
     0},
    {"down on Close, up on Undock",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE}, {UP_AT, STRIP_UNDOCK, 0, STRIP_NONE}},
     CLOSE},
    {"down elsewhere, up on Close",
     TRUE,
     TRUE,
     {{DOWN_AT, STRIP_NONE, 0, STRIP_NONE}, {UP_AT, STRIP_CLOSE, 0, STRIP_NONE}},
     0},
    {"dragged off and back is not pressed again",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_UNDOCK, UNDOCK, STRIP_NONE},
      {MOVE_HELD, STRIP_NONE, UNDOCK, STRIP_NONE},
      {MOVE_HELD, STRIP_UNDOCK, 0, STRIP_NONE},
      {UP_AT, STRIP_UNDOCK, 0, STRIP_NONE}},
     0},
    {"a move over it with the left button up releases it",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_DISPLAY_LIST, LIST, STRIP_NONE},
      {MOVE_FREE, STRIP_DISPLAY_LIST, LIST, STRIP_NONE},
      {UP_AT, STRIP_DISPLAY_LIST, 0, STRIP_NONE}},
     0},
    {"a second press moves the pressed state",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE},
      {DOWN_AT, STRIP_UNDOCK, CLOSE | UNDOCK, STRIP_NONE}},
     UNDOCK},
    {"move up acts on the press, once",
     TRUE,
     FALSE,
     {{DOWN_AT, STRIP_UP, UP, STRIP_UP},
      {MOVE_HELD, STRIP_UP, 0, STRIP_NONE},
      {UP_AT, STRIP_UP, UP, STRIP_NONE}},
     0},
    {"move down acts on the press, once",
     FALSE,
     TRUE,
     {{DOWN_AT, STRIP_DOWN, DOWN, STRIP_DOWN}, {UP_AT, STRIP_DOWN, DOWN, STRIP_NONE}},
     0},
    {"move buttons that cannot act are not pressed",
     FALSE,
     FALSE,
     {{DOWN_AT, STRIP_UP, 0, STRIP_NONE},
      {UP_AT, STRIP_UP, 0, STRIP_NONE},
      {DOWN_AT, STRIP_DOWN, 0, STRIP_NONE},
      {UP_AT, STRIP_DOWN, 0, STRIP_NONE}},
     0},
    {"only the move button that can act is pressed",
     TRUE,
     FALSE,
     {{DOWN_AT, STRIP_DOWN, 0, STRIP_NONE}, {DOWN_AT, STRIP_UP, UP, STRIP_UP}},
     UP},
    {"a press on a move button releases a square one",
     TRUE,
     TRUE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE}, {DOWN_AT, STRIP_DOWN, CLOSE | DOWN, STRIP_DOWN}},
     DOWN},
    {"a move button released elsewhere stays pressed",
     TRUE,
     TRUE,
     {{DOWN_AT, STRIP_UP, UP, STRIP_UP}, {UP_AT, STRIP_NONE, 0, STRIP_NONE}},
     UP},
    {"leaving releases without acting",
     TRUE,
     TRUE,
     {{DOWN_AT, STRIP_CLOSE, CLOSE, STRIP_NONE},
      {LEAVE, STRIP_NONE, CLOSE, STRIP_NONE},
      {UP_AT, STRIP_CLOSE, 0, STRIP_NONE},
      {DOWN_AT, STRIP_UP, UP, STRIP_UP},
      {LEAVE, STRIP_NONE, UP, STRIP_NONE},
      {LEAVE, STRIP_NONE, 0, STRIP_NONE}},
     0},
};

// A new CStripButtons for each case and orientation keeps one script's pressed state out of the
// next.
TEST(StripButtons, MouseStepsPressReleaseAndAct) {
    for (PaneOrientation orientation : {VERTICAL, HORIZONTAL}) {
        for (const SequenceCase& c : kSequences) {
            const StripView view = ViewOf(orientation, c.bCanScrollUp, c.bCanScrollDown);
            CStripButtons buttons;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const StripStep step = RunStep(buttons, view, c.steps[i]);
                EXPECT_EQ(step.nChanged, c.steps[i].nChanged)
                    << c.pszName << ", orientation " << orientation << ", step " << i;
                EXPECT_EQ(step.action, c.steps[i].action)
                    << c.pszName << ", orientation " << orientation << ", step " << i;
            }
            EXPECT_EQ(PressedSet(buttons), c.nPressedAfter)
                << c.pszName << ", orientation " << orientation;
        }
    }
}

// Presses Options while the strip is shown, then hides it to check that the hidden strip ignores
// every input.
TEST(StripButtons, NothingHappensWhileTheStripIsNotShown) {
    StripView view = ViewOf(VERTICAL, TRUE, TRUE);
    CStripButtons buttons;
    buttons.MouseDown(view, On(view, STRIP_OPTIONS));
    view.bShown = FALSE;
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        const StripButton button = (StripButton)i;
        const POINT pt = On(view, button);
        // The braced list runs the five calls left to right, so all of them see the hidden view
        // after the earlier press.
        for (const StripStep& step :
             {buttons.MouseDown(view, pt), buttons.MouseMove(view, pt, TRUE),
              buttons.MouseMove(view, pt, FALSE), buttons.MouseUp(view, pt), buttons.Leave(view)}) {
            EXPECT_EQ(step.nChanged, 0u) << "button " << i;
            EXPECT_EQ(step.action, STRIP_NONE) << "button " << i;
        }
        // Hit-testing for tips is off too, even at the middle of a button.
        EXPECT_EQ(StripTipButton(view, pt), STRIP_NONE) << "button " << i;
    }
    // The press from before stays until the strip is shown again.
    EXPECT_EQ(PressedSet(buttons), OPTIONS);
}

// A move button that cannot scroll yields no text, the same as a point no button covers.
TEST(StripButtons, TooltipNamesTheButtonUnderThePoint) {
    const struct {
        StripButton at;
        BOOL bCanScrollUp;
        BOOL bCanScrollDown;
        const char* pszText;
    } cases[] = {
        {STRIP_CLOSE, FALSE, FALSE, "Close"},
        {STRIP_UNDOCK, FALSE, FALSE, "Undock"},
        {STRIP_OPTIONS, FALSE, FALSE, "Options"},
        {STRIP_DISPLAY_LIST, FALSE, FALSE, "Show display list"},
        {STRIP_UP, TRUE, FALSE, "Move display list up"},
        {STRIP_DOWN, FALSE, TRUE, "Move display list down"},
        {STRIP_UP, FALSE, TRUE, nullptr},
        {STRIP_DOWN, TRUE, FALSE, nullptr},
        {STRIP_NONE, TRUE, TRUE, nullptr},
    };
    // Each case checks the tip text found for the middle of a button, in both orientations.
    for (PaneOrientation orientation : {VERTICAL, HORIZONTAL}) {
        for (const auto& c : cases) {
            const StripView view = ViewOf(orientation, c.bCanScrollUp, c.bCanScrollDown);
            const char* pszText = StripTipText(StripTipButton(view, On(view, c.at)));
            if (c.pszText)
                EXPECT_STREQ(pszText, c.pszText) << "orientation " << orientation;
            else
                EXPECT_EQ(pszText, nullptr) << "button " << c.at << ", orientation " << orientation;
        }
    }
}

// Button rectangles are half-open: left and top belong to the button, right and bottom do not.
TEST(StripButtons, ButtonsEndAtTheirRightAndBottomEdges) {
    const StripView view = ViewOf(VERTICAL, TRUE, TRUE);
    for (int i = 0; i < STRIP_BUTTON_COUNT; ++i) {
        const StripButton button = (StripButton)i;
        const RECT& rc = StripButtonRect(view.strip, button);
        EXPECT_EQ(StripTipButton(view, {rc.left, rc.top}), button) << rc;
        EXPECT_EQ(StripTipButton(view, {rc.right - 1, rc.bottom - 1}), button) << rc;
        // The pixel just past the right edge, and the one just below the bottom, must hit anything
        // but this button.
        EXPECT_NE(StripTipButton(view, {rc.right, rc.top}), button) << rc;
        EXPECT_NE(StripTipButton(view, {rc.left, rc.bottom}), button) << rc;
    }
}

// From a button at (10, 20), a square glyph is 8 by 8 at (11, 21). A vertical strip's arrows are
// 16 wide and 8 tall from x = 12. A horizontal strip's arrows are turned: 8 wide and 16 tall from
// y = 22.
TEST(StripButtons, GlyphsLieAtTheirPlaceInTheFace) {
    const RECT rcButton = {10, 20, 31, 31};
    const struct {
        PaneOrientation orientation;
        StripButton button;
        RECT rcGlyph;
    } cases[] = {
        {VERTICAL, STRIP_CLOSE, {11, 21, 19, 29}},
        {HORIZONTAL, STRIP_DISPLAY_LIST, {11, 21, 19, 29}},
        {VERTICAL, STRIP_UP, {12, 21, 28, 29}},
        {VERTICAL, STRIP_DOWN, {12, 21, 28, 29}},
        {HORIZONTAL, STRIP_UP, {11, 22, 19, 38}},
        {HORIZONTAL, STRIP_DOWN, {11, 22, 19, 38}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameRect(StripGlyphRect(c.orientation, c.button, rcButton), c.rcGlyph))
            << "orientation " << c.orientation << ", button " << c.button;
}

} // namespace
