/*
 * Fills a recycling grid with records and writes each one's name and index on the cell that shows
 * it.
 */
#include "devtools/test_scenes/test_cell.h"

#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(TestCell);
REGISTER_COMPONENT(uTestCellList);

void TestCell::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    // A record of another type leaves the label as it was.
    if (const auto item = std::dynamic_pointer_cast<ItemCellData>(aData))
        label->SetText(Format("{0} {1}", item->ImgName, item->Index()));
}

void uTestCellList::OnStart() {
    for (int i = 0; i < _iCount; ++i) {
        // Each pass makes a new record, since every one holds its own index.
        const auto item = std::make_shared<ItemCellData>();
        item->ImgName = _strImgName;
        GetComponent<RecyclingGrid>()->Add(item);
    }
}
