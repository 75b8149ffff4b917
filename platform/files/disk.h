#pragma once

namespace torvanek {

/// The one seam between the file layer and the operating system, where tests make calls fail.
class Disk {
public:
    virtual ~Disk() = default;
};

}  // namespace torvanek
