/*
 * Supplies the fallback index 0, with a warning in the log.
 */
#include "frame/widgets/reuse_scroll_view_cell.h"

#include "frame/log/debug.h"

int UIReuseScrollViewCell::Index() const {
    Debug::LogWarning("override me");
    return 0;
}
