/*
 * Keeps an index into a list of names, shows the name at that index and reports each step to its
 * handlers.
 */
#include "devtools/tool_chooser.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uToolChooser);

void uToolChooser::SetOptions(std::vector<std::string> aOptions) {
    _Options = std::move(aOptions);
    _iIndex = 0;
    Step(0);
}

void uToolChooser::Step(int aiSteps) {
    const int count = static_cast<int>(_Options.size());
    if (count == 0) return;
    // With three names, one step back from 0 gives -1, then 2.
    _iIndex = ((_iIndex + aiSteps) % count + count) % count;
    Show();
    _OnChange({_iIndex});
}

void uToolChooser::Show() {
    if (_iIndex < std::ssize(_Options)) _Label->SetText(_Options[_iIndex]);
}
