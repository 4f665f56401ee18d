// The lines of the sign-in test screen's log.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"

class InputField;

class LoginTestLogContent : public IReuseCellData {
public:
    explicit LoginTestLogContent(std::string aLog) : _mLog(std::move(aLog)) {}

    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }

    std::string _mLog;

private:
    int m_Index = 0;
};

/// Shows a line in an input field, so that it can be selected and copied.
class uLoginTestLogSlot : public UIReuseScrollViewCell {
public:
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;

private:
    Ref<InputField> _mInputLog;

    FIELDS(_mInputLog);
};

/// Marks the screen's interface.
class uLoginTestUI : public Component {};
