// Loads table containers from the built-in resources. The stand-in and the tools have none, and do not link this.
#include "data/tables/template_container.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"
#include "platform/scene/routine.h"

namespace {

// Both container kinds search through here, so they accept the same file endings.
Asset FindTable(std::string_view aPath) {
    return Resources::Find(aPath, ".txt .tsv");
}

}  // namespace

TableLoad DualTemplateContainerBase::LoadDataFromAsset(std::string_view astrTemplateAsset) {
    return LoadedTemplate(FindTable(astrTemplateAsset), astrTemplateAsset);
}

// The path is taken by value because the coroutine resumes a frame later, when a view of the
// caller's string might dangle. The load's result is not passed on.
Routine DualTemplateContainerBase::CoLoadDataFromAsset(std::string astrTemplateAsset) {
    co_await NextFrame();
    LoadDataFromAsset(astrTemplateAsset);
}

// The byte order mark is removed before parsing, or it would become part of the first cell.
TableLoad DualTemplateContainerBase::LoadedTemplate(const Asset& aTextAsset, std::string_view astrTemplateAsset) {
    return LoadedTemplate(WithoutByteOrderMark(aTextAsset.Bytes()), astrTemplateAsset);
}

TableLoad AliasTemplateContainerBase::LoadData(std::string_view astrTemplateAsset) {
    return LoadedTemplate(FindTable(astrTemplateAsset), astrTemplateAsset);
}

Routine AliasTemplateContainerBase::CoLoadData(std::string astrTemplateAsset) {
    co_await NextFrame();
    LoadData(astrTemplateAsset);
}

// ReadRows runs before the asset is tested; without an asset its result is replaced by Missing.
TableLoad AliasTemplateContainerBase::LoadedTemplate(const Asset& aTextAsset, std::string_view astrTemplateAsset) {
    const TableLoad result = ReadRows(WithoutByteOrderMark(aTextAsset.Bytes()), astrTemplateAsset);
    return aTextAsset ? result : TableLoad::Missing;
}
