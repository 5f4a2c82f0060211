#include "Grading.h"

#include <algorithm>

int gradePercent(int right, int total)
{
    if (total <= 0)
        return 0;
    const long long r = std::max(right, 0);
    // right / total × 100 rounded, an exact half up, in whole numbers (no floating-point ties).
    return int((200 * r + total) / (2LL * total));
}

int gradeForPercent(int percent)
{
    return std::max(3, (percent + 9) / 10);
}
