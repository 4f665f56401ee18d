// A tree of resource folders that can be searched by name.
#pragma once

#include <list>

#include "platform/core/callback.h"
#include "platform/core/text.h"

/// `T` is a handle with a `Name()`, such as `Asset`.
template <class T>
class uResDir {
public:
    /// From a resource's name to the one shown.
    using ChangeName = Callback<std::string(const std::string&)>;

    explicit uResDir(std::string astrDirName) : mstrDirName(std::move(astrDirName)) {}

    int GetModelDirCount() const { return static_cast<int>(mResDirList.size()); }
    int GetModelControlCount() const { return static_cast<int>(mResList.size()); }
    int GetAllListCount() const { return GetModelDirCount() + GetModelControlCount(); }

    /// Shorter names come first, so that "fx9" is before "fx10".
    static int SortResName(const T& a, const T& b) {
        const size_t lengthOfA = ToCodePoints(a.Name()).size(), lengthOfB = ToCodePoints(b.Name()).size();
        if (lengthOfA != lengthOfB) return lengthOfA < lengthOfB ? -1 : 1;
        return CompareNames(a.Name(), b.Name());
    }

    void SetResList(std::vector<T> aList, const ChangeName& aChangeName = {}) {
        mResList = std::move(aList);
        std::ranges::sort(mResList, [](const T& a, const T& b) { return SortResName(a, b) < 0; });
        mResNameArray.clear();
        for (const T& each : mResList) mResNameArray.push_back(aChangeName ? aChangeName(each.Name()) : each.Name());
    }

    /// Appends what holds the text, which must be in lower case, here and then below.
    void SearchRes(std::vector<T>& aResult, std::string_view astrSearch) const {
        for (size_t i = 0; i < mResList.size(); ++i) {
            if (Contains(ToLower(mResNameArray[i]), astrSearch)) aResult.push_back(mResList[i]);
        }
        for (const uResDir& child : mResDirList) child.SearchRes(aResult, astrSearch);
    }

    /// Gives the list to the folder at that path, making the folders on the way.
    void AddResDir(std::string_view astrRootPath, std::string_view astrDirPath, std::vector<T> aList,
                   const ChangeName& aChangeName = {}) {
        uResDir* folder = this;
        if (astrDirPath.size() > astrRootPath.size()) {
            const std::string below = ReplaceAll(astrDirPath.substr(astrRootPath.size() + 1), "\\", "/");
            for (const std::string& name : Split(below, '/')) folder = &folder->Child(name);
        }
        folder->SetResList(std::move(aList), aChangeName);
    }

    std::list<uResDir> mResDirList;
    std::string mstrDirName;
    std::vector<T> mResList;
    std::vector<std::string> mResNameArray;

private:
    uResDir& Child(const std::string& astrName) {
        const auto found = std::ranges::find(mResDirList, astrName, &uResDir::mstrDirName);
        return found != mResDirList.end() ? *found : mResDirList.emplace_back(astrName);
    }
};
