#include "devtools/screen_log.h"

#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uScreenLog);

namespace {

constexpr size_t kCharactersPerLine = 150;

}  // namespace

void uScreenLog::OnEnable() {
    EngineLog::Subscribe({this, &uScreenLog::OnLine});
    Refresh();
}

void uScreenLog::OnDisable() {
    EngineLog::Unsubscribe({this, &uScreenLog::OnLine});
}

void uScreenLog::Refresh() {
    const std::vector<LogLine> lines = EngineLog::Recent();
    std::string text;
    for (auto line = lines.end() - std::min<ptrdiff_t>(_mLineCount, std::ssize(lines)); line != lines.end(); ++line)
        text += ToUtf8(ToCodePoints(line->text).substr(0, kCharactersPerLine)) + "\n";
    _Label->SetText(text);
}
