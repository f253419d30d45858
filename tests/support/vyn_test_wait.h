#pragma once
// How long the playback and window tests wait for a condition. Their players, windows and servers
// share a loaded machine's cores with the rest of the suite, so a state an idle machine reaches in a
// fraction of a second may take seconds there. A wait on a condition ends as soon as it holds, so a
// generous limit costs nothing when the code is right and only delays the report when it is wrong.

#include <QTest>

// A player reaching a state it was asked for (opened, playing, paused, at its end).
constexpr int kVynPlayerWaitMs = 20000;

// A view reaching a state it was led to (a page shown, a focus moved, a notice gone).
constexpr int kVynWindowWaitMs = 20000;

// QtTest's QTRY_VERIFY and QTRY_COMPARE give a condition 5 s; in these tests they give it the same
// limit as the waits above.
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kVynWindowWaitMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kVynWindowWaitMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kVynWindowWaitMs)
