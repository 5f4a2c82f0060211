#pragma once

// Turns the counters of one menu command into a percentage and a grade from 3 to 10.
// A negative `right` counts as 0; the percentage is rounded, an exact half up.
int gradePercent(int right, int total);
int gradeForPercent(int percent);
