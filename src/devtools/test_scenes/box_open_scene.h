// Opens a box of made-up contents.
#pragma once

#include "net/records/product_content.h"
#include "platform/scene/component.h"

/// It comes after the box opening in its scene, which must be ready when this is created.
class uScTestBoxOpen : public Component {
public:
    void OnCreate() override;
    /// Every fifth entry is GP, from the first on. The list ends where the TIDs do.
    void Init();
    void btReset() { Reopen(false); }
    void btFastOpen() { Reopen(true); }

    std::vector<ProductContent> _mTestContents;

private:
    void Reopen(bool abFast);

    /// The packs that remain.
    int _남은팩_개수 = 0;
    int _resultCardCnt = 3;
    int _BoxGrade = 0;
    std::vector<int> _카드TID;

    FIELDS(_남은팩_개수, _resultCardCnt, _BoxGrade, _카드TID);
    HANDLERS(btReset, btFastOpen);
};
