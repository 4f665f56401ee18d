// The kinds of column that a row class lists in its ParseTemplate.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/text_parser.h"

struct RewardStrData;

/// Text in which backslash, n and a space stand for `lineBreak`.
struct Multiline {
    std::string& field;
    std::string_view lineBreak = "\n";
};

/// Text in which backslash and n stand for a line break, whatever follows.
struct CardText {
    std::string& field;
};

/// `bundle.asset`. Without a dot there is no asset name.
struct AssetPair {
    std::string& bundle;
    std::optional<std::string>& asset;
};

// Truth values are integer cells, and each column has its own rule.
struct TrueAboveZero {
    bool& field;
};
struct TrueAtOne {
    bool& field;
};
struct TrueUnlessZero {
    bool& field;
};

void ReadColumn(TextParser& aParser, int& aField);
void ReadColumn(TextParser& aParser, std::string& aField);
void ReadColumn(TextParser& aParser, std::vector<RewardStrData>& aField);
void ReadColumn(TextParser& aParser, Multiline aColumn);
void ReadColumn(TextParser& aParser, CardText aColumn);
void ReadColumn(TextParser& aParser, AssetPair aColumn);
void ReadColumn(TextParser& aParser, TrueAboveZero aColumn);
void ReadColumn(TextParser& aParser, TrueAtOne aColumn);
void ReadColumn(TextParser& aParser, TrueUnlessZero aColumn);

/// Reads one cell into each column, from left to right.
template <class... Columns>
void ReadColumns(TextParser& aParser, Columns&&... aColumns) {
    (ReadColumn(aParser, aColumns), ...);
}
