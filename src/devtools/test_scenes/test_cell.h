// A cell and a record with which to try a recycling list.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"

class Label;

struct ItemCellData : IReuseCellData {
    int Index() const override { return m_Index; }
    void SetIndex(int aiIndex) override { m_Index = aiIndex; }

    int m_Index = 0;
    std::string ImgName;
    std::string Value;
};

class TestCell : public UIReuseScrollViewCell {
public:
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;

private:
    Ref<Label> label;

    FIELDS(label);
};

/// Fills the grid on its object with records of one name.
class uTestCellList : public Component {
public:
    void OnStart() override;

private:
    std::string _strImgName;
    int _iCount = 0;

    FIELDS(_strImgName, _iCount);
};
