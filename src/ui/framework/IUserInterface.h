#pragma once

namespace Brindlecove {

/// The presentation systems that are not menus: dialogue, comics, the on-screen controls and the banners.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    /// Drops the current content.
    virtual void Flush() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Redraws from the current data.
    virtual void Refresh() = 0;
};

}
