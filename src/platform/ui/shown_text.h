// A component that draws a text by other means than a label says what it reads, for whoever plays without eyes.
#pragma once

#include <string>

class ShowsText {
public:
    /// What it shows now, in the form it is drawn; empty when it shows nothing. Only asked when the screen is read,
    /// so it may build the text then.
    virtual std::string ShownText() const = 0;

protected:
    ShowsText() = default;
    ShowsText(const ShowsText&) = default;
    ShowsText& operator=(const ShowsText&) = default;
    ~ShowsText() = default;
};
